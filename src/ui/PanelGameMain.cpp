/*
 * Copies two heights into two texts and opens the pause window from a button. Init and each
 * EventNewHeight both end in UpdateRecord, which ignores the event's contents and reads the
 * current height from the game manager and the best one from the core manager. The panel itself
 * therefore keeps no height that could go stale.
 */
#include "ui/PanelGameMain.h"

#include "core/CoreManager.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "engine/audio/AudioPackage.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "game/GameManager.h"
#include "ui/CommonWindowManager.h"
#include "ui/UiFormat.h"
#include "ui/UiSounds.h"

namespace game {

void PanelGameMain::SetTextCurrentDistance(engine::Text* text) { _textCurrentDistance = engine::MakeRef(text); }
void PanelGameMain::SetTextHighDistance(engine::Text* text) { _textHighDistance = engine::MakeRef(text); }
void PanelGameMain::SetButtonPause(engine::Button* button) { _buttonPause = engine::MakeRef(button); }

void PanelGameMain::Start() {
    if (EventManager* events = EventManager::Instance()) events->AddListener(this, &PanelGameMain::OnEvent);
    if (auto* pause = _buttonPause.Get()) {
        pause->OnClick().AddListener(*this, [] {
            GameManager* gameManager = GameManager::Instance();
            // Outside Playing a click does nothing, not even the sound, so this button can't open
            // the pause window in another state.
            if (!gameManager || gameManager->GameState() != GameState::Playing) return;
            engine::AudioPackage::PlaySoundOnce(UiSounds::CLICK);
            if (CommonWindowManager* windows = CommonWindowManager::Instance()) windows->ShowWindowPause();
        });
    }
}

void PanelGameMain::Init() { UpdateRecord(); }

void PanelGameMain::OnEvent(EventNewHeight& /*e*/) { UpdateRecord(); }

void PanelGameMain::UpdateRecord() {
    engine::Text* current = _textCurrentDistance.Get();
    engine::Text* best = _textHighDistance.Get();
    // Needs both texts: with one missing, neither is written.
    if (!current || !best) return;
    GameManager* gameManager = GameManager::Instance();
    CoreManager* core = CoreManager::Instance();
    // A missing manager shows as height 0.
    current->SetText(UiFormat::Height(gameManager ? gameManager->CurrentHeight() : 0.0));
    best->SetText(UiFormat::Height(core ? core->GameProgressData().MaxHeight : 0.0));
}

} // namespace game
