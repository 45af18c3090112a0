/*
 * Connects two developer buttons to their actions: one opens the test page through the window
 * manager, the other toggles the opacity of a canvas group.
 */
#include "devtools/PanelTest.h"

#include "engine/gui/Button.h"
#include "engine/gui/CanvasGroup.h"
#include "ui/CommonWindowManager.h"

namespace game {

void PanelTest::Start() {
    if (engine::Button* button = _buttonTest.Get()) button->OnClick().AddListener(*this, [this] { OnTest(); });
    if (engine::Button* button = _buttonTestUiOnOff.Get())
        button->OnClick().AddListener(*this, [this] { OnTestUiOnOff(); });
}

void PanelTest::OnTest() {
    CommonWindowManager* windows = CommonWindowManager::Instance();
    if (!windows) return;
    windows->ShowWindow(windows->PrefabTestPageWindow(), true, CommonWindowManager::ShowCanvas::Common);
}

void PanelTest::OnTestUiOnOff() {
    // The state flips even when no group is set; the group's object stays active, as only its
    // alpha changes.
    _isUiHided = !_isUiHided;
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->Alpha = _isUiHided ? 0.0f : 1.0f;
}

} // namespace game
