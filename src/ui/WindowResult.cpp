#include "ui/WindowResult.h"

#include "engine/audio/AudioPackage.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "game/GameManager.h"
#include "ui/UiFormat.h"
#include "ui/UiSounds.h"

namespace game {

void WindowResult::SetButtonOk(engine::Button* button) { _buttonOk = engine::MakeRef(button); }
void WindowResult::SetTextRecord(engine::Text* text) { _textRecord = engine::MakeRef(text); }
void WindowResult::SetTextFriends(engine::Text* text) { _textFriends = engine::MakeRef(text); }

void WindowResult::InitWindow() {
    CommonWindow::InitWindow();
    GameManager* gameManager = GameManager::Instance();
    if (auto* text = _textRecord.Get(); text && gameManager)
        text->SetText(UiFormat::Height(gameManager->CurrentHeight()));
    if (auto* text = _textFriends.Get(); text && gameManager)
        text->SetText(UiFormat::TranslateWithCount("Common/msg_4", gameManager->StackedAnimalCount()));
    engine::AudioPackage::PlaySoundOnce(UiSounds::NORMAL_RESULT);
}

void WindowResult::Start() {
    if (auto* ok = _buttonOk.Get()) ok->OnClick().AddListener(*this, [this] { ClickOk(); });
}

void WindowResult::ClickOk() {
    engine::AudioPackage::PlaySoundOnce(UiSounds::CLICK);
    if (GameManager* gameManager = GameManager::Instance()) gameManager->IsNextGoLobby = true;
    CloseWindow(false);
}

void WindowResult::CloseWindow(bool callByBackKey) { CommonWindow::CloseWindow(callByBackKey); }

} // namespace game
