#include "ui/WindowPause.h"

#include "engine/audio/AudioPackage.h"
#include "engine/gui/Button.h"
#include "game/GameManager.h"
#include "ui/UiSounds.h"

namespace game {

void WindowPause::SetButtonGiveUp(engine::Button* button) { _buttonGiveUp = engine::MakeRef(button); }
void WindowPause::SetButtonContinue(engine::Button* button) { _buttonContinue = engine::MakeRef(button); }

void WindowPause::InitWindow() {
    CommonWindow::InitWindow();
    if (GameManager* gameManager = GameManager::Instance()) gameManager->GoPause();
}

void WindowPause::Start() {
    if (auto* giveUp = _buttonGiveUp.Get()) giveUp->OnClick().AddListener(*this, [this] { ClickGiveUp(); });
    if (auto* resume = _buttonContinue.Get()) resume->OnClick().AddListener(*this, [this] { ClickContinue(); });
}

void WindowPause::CloseWindow(bool callByBackKey) {
    CommonWindow::CloseWindow(callByBackKey);
    if (GameManager* gameManager = GameManager::Instance()) gameManager->GoResume();
}

void WindowPause::ClickGiveUp() {
    engine::AudioPackage::PlaySoundOnce(UiSounds::CLICK);
    if (GameManager* gameManager = GameManager::Instance()) gameManager->IsNextGoLobby = true;
    CloseWindow(false);
}

void WindowPause::ClickContinue() {
    engine::AudioPackage::PlaySoundOnce(UiSounds::CLICK);
    CloseWindow(false);
}

} // namespace game
