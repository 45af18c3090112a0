#include "ui/WindowTutorial.h"

#include "engine/audio/AudioPackage.h"
#include "engine/gui/Button.h"
#include "game/GameManager.h"
#include "ui/UiSounds.h"

namespace game {

void WindowTutorial::SetButtonOk(engine::Button* button) { _buttonOk = engine::MakeRef(button); }

void WindowTutorial::InitWindow() {
    CommonWindow::InitWindow();
    if (GameManager* gameManager = GameManager::Instance()) gameManager->GoPause();
}

void WindowTutorial::Start() {
    if (auto* ok = _buttonOk.Get()) ok->OnClick().AddListener(*this, [this] { ClickOk(); });
}

void WindowTutorial::CloseWindow(bool callByBackKey) {
    CommonWindow::CloseWindow(callByBackKey);
    if (GameManager* gameManager = GameManager::Instance()) gameManager->GoResume();
}

void WindowTutorial::ClickOk() {
    engine::AudioPackage::PlaySoundOnce(UiSounds::CLICK);
    CloseWindow(false);
}

} // namespace game
