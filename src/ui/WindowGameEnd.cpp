/*
 * Fills the result window and handles its OK button. InitWindow runs the base set-up, then gets
 * the height and the sound from the subclass through ShownHeight and ResultSound, and the animal
 * count from GameManager.
 */
#include "ui/WindowGameEnd.h"

#include "engine/audio/AudioPackage.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "game/GameManager.h"
#include "ui/UiFormat.h"
#include "ui/UiSounds.h"

namespace game {

void WindowGameEnd::SetButtonOk(engine::Button* button) { _buttonOk = engine::MakeRef(button); }
void WindowGameEnd::SetTextHeight(engine::Text* text) { _textHeight = engine::MakeRef(text); }
void WindowGameEnd::SetTextFriends(engine::Text* text) { _textFriends = engine::MakeRef(text); }

void WindowGameEnd::InitWindow() {
    CommonWindow::InitWindow();
    if (auto* text = _textHeight.Get())
        if (const std::optional<double> height = ShownHeight()) text->SetText(UiFormat::Height(*height));
    // Without a GameManager the count text stays as it is, and the sound still plays.
    GameManager* gameManager = GameManager::Instance();
    if (auto* text = _textFriends.Get(); text && gameManager)
        text->SetText(UiFormat::TranslateWithCount("Common/msg_4", gameManager->StackedAnimalCount()));
    engine::AudioPackage::PlaySoundOnce(ResultSound());
}

void WindowGameEnd::Start() {
    if (auto* ok = _buttonOk.Get()) ok->OnClick().AddListener(*this, [this] { ClickOk(); });
}

void WindowGameEnd::ClickOk() {
    engine::AudioPackage::PlaySoundOnce(UiSounds::CLICK);
    // Set before closing, so the flag already holds when the close runs. CloseWindow alone does
    // not set it.
    if (GameManager* gameManager = GameManager::Instance()) gameManager->IsNextGoLobby = true;
    CloseWindow(false);
}

void WindowGameEnd::CloseWindow(bool callByBackKey) { CommonWindow::CloseWindow(callByBackKey); }

} // namespace game
