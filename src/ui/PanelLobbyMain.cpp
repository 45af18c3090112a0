/*
 * Wires the lobby's buttons to their actions and writes its texts from the progress data that
 * CoreManager holds. Start adds the click handlers, Init writes the best height, and Update
 * refreshes the energy texts by reading the data anew. The start button changes that same data: it
 * spends one energy, switches the app state and saves.
 */
#include "ui/PanelLobbyMain.h"

#include <string>

#include "core/AppConst.h"
#include "core/CoreManager.h"
#include "data/GDESettingsData.h"
#include "engine/audio/AudioPackage.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "engine/i18n/Localization.h"
#include "game/GameManager.h"
#include "services/GameCenterManager.h"
#include "ui/CommonWindowManager.h"
#include "ui/UiFormat.h"
#include "ui/UiSounds.h"

namespace game {

namespace {

// Without a CoreManager the event is dropped and the click carries on.
void Track(const char* eventName) {
    if (CoreManager* core = CoreManager::Instance()) core->TrackEvent(eventName);
}

} // namespace

// Buttons must be set before Start, the one place that adds their listeners. Texts are looked up
// at each write.
void PanelLobbyMain::SetButtonStart(engine::Button* button) { _buttonStart = engine::MakeRef(button); }
void PanelLobbyMain::SetButtonRanking(engine::Button* button) { _buttonRanking = engine::MakeRef(button); }
void PanelLobbyMain::SetButtonMoreGames(engine::Button* button) { _buttonMoreGames = engine::MakeRef(button); }
void PanelLobbyMain::SetTextRecord(engine::Text* text) { _textRecord = engine::MakeRef(text); }
void PanelLobbyMain::SetTextHeart(engine::Text* text) { _textHeart = engine::MakeRef(text); }
void PanelLobbyMain::SetTextHeartTime(engine::Text* text) { _textHeartTime = engine::MakeRef(text); }

void PanelLobbyMain::Start() {
    if (auto* start = _buttonStart.Get()) {
        start->OnClick().AddListener(*this, [this] {
            Track("ClickStartGame");
            ClickStartGame();
        });
    }
    if (auto* moreGames = _buttonMoreGames.Get()) {
        moreGames->OnClick().AddListener(*this, [] {
            Track("ClickMoreGames");
            if (CommonWindowManager* windows = CommonWindowManager::Instance()) windows->ShowWindowMoreGames();
        });
    }
    if (auto* ranking = _buttonRanking.Get()) {
        ranking->OnClick().AddListener(*this, [] {
            Track("ClickRanking");
            if (GameCenterManager* gameCenter = GameCenterManager::Instance()) gameCenter->ShowLeaderboardUI();
        });
    }
}

void PanelLobbyMain::Update() { UpdateEnergyInfo(); }

void PanelLobbyMain::Init() {
    CoreManager* core = CoreManager::Instance();
    if (auto* text = _textRecord.Get(); text && core) text->SetText(UiFormat::Height(core->GameProgressData().MaxHeight));
}

// With energy 1 the click leaves 0 and starts the game; with 0 it opens the energy window, and
// nothing is spent or saved.
void PanelLobbyMain::ClickStartGame() {
    CoreManager* core = CoreManager::Instance();
    if (!core) return;
    // A reference, so the subtraction below changes the data that SaveGame is called for.
    GameProgressData& progress = core->GameProgressData();
    if (progress.Energy < 1) {
        if (CommonWindowManager* windows = CommonWindowManager::Instance()) windows->ShowWindowHeart();
        return;
    }
    progress.Energy -= 1;
    engine::AudioPackage::PlaySoundOnce(UiSounds::CLICK);
    if (GameManager* gameManager = GameManager::Instance()) gameManager->SetAppState(AppState::Game);
    // Comes after the point is spent; an earlier save would miss the lower energy.
    core->SaveGame(false);
}

void PanelLobbyMain::UpdateEnergyInfo() {
    CoreManager* core = CoreManager::Instance();
    if (!core) return;
    const GameProgressData& progress = core->GameProgressData();
    if (auto* text = _textHeart.Get()) text->SetText(std::to_string(progress.Energy));
    if (auto* text = _textHeartTime.Get()) {
        const GDESettingsData* settings = AppConst::CurrentSettings();
        // Without settings the limit is 0, so an energy of 0 or more shows the start text. With a
        // limit of 5, energy 4 shows the countdown, and 5 or more the start text.
        const int maxEnergy = settings ? settings->max_energy() : 0;
        if (progress.Energy < maxEnergy)
            text->SetText(progress.GetRemainChargeTimeString());
        else
            text->SetText(engine::Localization::GetTranslation("Button/start"));
    }
}

} // namespace game
