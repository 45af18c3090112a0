#include "ui/WindowNewRecord.h"

#include "core/CoreManager.h"
#include "engine/audio/AudioPackage.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "game/GameManager.h"
#include "ui/UiFormat.h"
#include "ui/UiSounds.h"

namespace game {

void WindowNewRecord::SetButtonOk(engine::Button* button) { _buttonOk = engine::MakeRef(button); }
void WindowNewRecord::SetTextNewRecord(engine::Text* text) { _textNewRecord = engine::MakeRef(text); }
void WindowNewRecord::SetTextFriends(engine::Text* text) { _textFriends = engine::MakeRef(text); }

void WindowNewRecord::InitWindow() {
    CommonWindow::InitWindow();
    CoreManager* core = CoreManager::Instance();
    GameManager* gameManager = GameManager::Instance();
    if (auto* text = _textNewRecord.Get(); text && core)
        text->SetText(UiFormat::Height(core->GameProgressData().MaxHeight));
    if (auto* text = _textFriends.Get(); text && gameManager)
        text->SetText(UiFormat::TranslateWithCount("Common/msg_4", gameManager->StackedAnimalCount()));
    engine::AudioPackage::PlaySoundOnce(UiSounds::RECORD_RESULT);
}

void WindowNewRecord::Start() {
    if (auto* ok = _buttonOk.Get()) ok->OnClick().AddListener(*this, [this] { ClickOk(); });
}

void WindowNewRecord::ClickOk() {
    engine::AudioPackage::PlaySoundOnce(UiSounds::CLICK);
    if (GameManager* gameManager = GameManager::Instance()) gameManager->IsNextGoLobby = true;
    CloseWindow(false);
}

void WindowNewRecord::CloseWindow(bool callByBackKey) { CommonWindow::CloseWindow(callByBackKey); }

} // namespace game
