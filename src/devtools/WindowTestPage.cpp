/*
 * Switches a window between two panels by activating one and deactivating the other. Start ties
 * the buttons to SelectPage and CloseWindow, then opens the first page through the same path a
 * press takes. Panels are looked up on each selection, and one that is not set is skipped.
 */
#include "devtools/WindowTestPage.h"

#include "devtools/PanelTestPageConfig.h"
#include "engine/gui/Button.h"
#include "engine/object/GameObject.h"

namespace game {

void WindowTestPage::InitWindow() { CommonWindow::InitWindow(); }

void WindowTestPage::ClickBackButton(bool callByBackKey) { CommonWindow::ClickBackButton(callByBackKey); }

void WindowTestPage::Start() {
    if (engine::Button* back = _btnTestBack.Get()) back->OnClick().AddListener(*this, [this] { CloseWindow(true); });
    if (engine::Button* config = _btnTestConfig.Get())
        config->OnClick().AddListener(*this, [this] { SelectPage(TestPage::Config); });
    if (engine::Button* stage = _btnTestStage.Get())
        stage->OnClick().AddListener(*this, [this] { SelectPage(TestPage::Stage); });
    SelectPage(TestPage::Config);
}

void WindowTestPage::SelectPage(TestPage page) {
    engine::GameObject* config = _panelConfig.Get();
    engine::GameObject* stage = _panelStage.Get();
    switch (page) {
    case TestPage::Config:
        if (config) {
            config->SetActive(true);
            // Runs on each selection of this page, so pressing its button again initialises the
            // panel again.
            if (auto* panel = config->GetComponent<PanelTestPageConfig>()) panel->InitTestPanel(*this);
        }
        if (stage) stage->SetActive(false);
        break;
    case TestPage::Stage:
        if (config) config->SetActive(false);
        if (stage) stage->SetActive(true);
        break;
    // A value outside the enum leaves both panels as they are.
    default: break;
    }
}

} // namespace game
