/*
 * Opens and closes one object through its active flag and connects two ways of closing it. Start
 * adds the listeners, so the button and the background have to be set before it runs; one set
 * later gets no listener.
 */
#include "ui/PanelCommon.h"

#include "engine/gui/Button.h"
#include "engine/gui/EventTrigger.h"
#include "engine/object/GameObject.h"

namespace game {

void PanelCommon::SetPanel(engine::GameObject* panel) { _panel = engine::MakeRef(panel); }
void PanelCommon::SetButtonClose(engine::Button* button) { _btnClose = engine::MakeRef(button); }
void PanelCommon::SetEventTriggerBackground(engine::EventTrigger* trigger) { _etBg = engine::MakeRef(trigger); }

void PanelCommon::Start() {
    if (auto* close = _btnClose.Get()) close->OnClick().AddListener(*this, [this] { HidePanel(); });
    if (auto* background = _etBg.Get())
        background->AddTrigger(engine::EventTriggerType::PointerClick, [this](engine::PointerEventData&) { HidePanel(); });
}

bool PanelCommon::IsOpenPanel() const {
    const engine::GameObject* panel = _panel.Get();
    // Also false when the panel itself is active but one of its parents is not.
    return panel && panel->ActiveInHierarchy();
}

void PanelCommon::ShowPanel() {
    if (engine::GameObject* panel = _panel.Get()) panel->SetActive(true);
}

void PanelCommon::HidePanel() {
    if (engine::GameObject* panel = _panel.Get()) panel->SetActive(false);
}

} // namespace game
