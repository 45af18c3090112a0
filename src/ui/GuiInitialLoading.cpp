/*
 * Waits on the event bus for the Complete state, then runs a coroutine that fades the canvas group
 * and deactivates the panel afterwards.
 */
#include "ui/GuiInitialLoading.h"

#include "core/EventManager.h"
#include "engine/anim/Tween.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/object/GameObject.h"

namespace game {

namespace {
constexpr float kFadeSeconds = 0.5f;
} // namespace

void GuiInitialLoading::SetPanel(engine::GameObject* panel) { _panel = engine::MakeRef(panel); }
void GuiInitialLoading::SetCanvasGroupPanel(engine::CanvasGroup* group) { _cgPanel = engine::MakeRef(group); }

void GuiInitialLoading::Start() {
    if (EventManager* bus = EventManager::Instance()) bus->AddListener(this, &GuiInitialLoading::OnEvent);
}

void GuiInitialLoading::OnEvent(EvntInitialLoading& e) {
    if (e.State == CommonState::Complete) StartCoroutine(HidePanelProcess());
}

engine::Routine GuiInitialLoading::HidePanelProcess() {
    if (engine::CanvasGroup* group = _cgPanel.Get()) engine::Tween::Fade(*group, 0.0f, kFadeSeconds);
    // The wait matches the fade's length, so the panel stays active while the fade runs. It is
    // looked up only afterwards, so no raw pointer is held across the suspension.
    co_await engine::WaitForSeconds{kFadeSeconds};
    if (engine::GameObject* panel = _panel.Get()) panel->SetActive(false);
}

} // namespace game
