#include "ui/WindowHeart.h"

#include "core/AppConst.h"
#include "core/CoreManager.h"
#include "data/GDESettingsData.h"
#include "engine/audio/AudioPackage.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "engine/time/MainThreadQueue.h"
#include "game/GameManager.h"
#include "services/AdxManager.h"
#include "ui/UiSounds.h"

namespace game {

namespace {

// The energy window whose watch-ad button asked for the ad being shown. It may close (the
// lobby's recharge, the back key) before the ad's result arrives; the handle then reads empty.
engine::Ref<WindowHeart> windowWaitingForAd;
// The music was paused for the ad being shown and not yet resumed.
bool musicPausedForAd = false;

void ResumeMusicPausedForAd() {
    if (!musicPausedForAd) return;
    musicPausedForAd = false;
    engine::AudioPackage::ResumeAllPlaylists();
}

void Track(const std::string& eventName) {
    if (CoreManager* core = CoreManager::Instance()) core->TrackEvent(eventName);
}

} // namespace

WindowHeart::~WindowHeart() = default;

void WindowHeart::SetButtonWait(engine::Button* button) { _buttonWait = engine::MakeRef(button); }
void WindowHeart::SetButtonStart(engine::Button* button) { _buttonStart = engine::MakeRef(button); }
void WindowHeart::SetTextTime(engine::Text* text) { _textTime = engine::MakeRef(text); }

void WindowHeart::Start() {
    if (auto* wait = _buttonWait.Get()) wait->OnClick().AddListener(*this, [this] { ClickWait(); });
    if (auto* start = _buttonStart.Get()) start->OnClick().AddListener(*this, [this] { ClickStart(); });
}

void WindowHeart::Update() {
    CoreManager* core = CoreManager::Instance();
    if (!core) return;
    const GameProgressData& progress = core->GameProgressData();
    if (auto* text = _textTime.Get()) text->SetText(progress.GetRemainChargeTimeString());
    if (progress.Energy >= 1) CloseWindow(false);
}

void WindowHeart::ClickWait() {
    engine::AudioPackage::PlaySoundOnce(UiSounds::CLICK);
    CloseWindow(false);
}

void WindowHeart::ClickStart() {
    Track("ClickBanner_Heart");
    engine::AudioPackage::PauseAllPlaylists();
    musicPausedForAd = true;
    windowWaitingForAd = engine::MakeRef(*this);
    AdxManager* ads = AdxManager::Instance();
    // An ad that was reported shown and then fails to show never sends a result; the music
    // paused for it comes back all the same.
    const bool shown = ads && ads->ShowRewardedAd([](bool isAdEarned) { OnRewardedAdResult(isAdEarned); },
                                                  [] { ResumeMusicPausedForAd(); });
    if (!ads) OnRewardedAdResult(false);
    if (!shown) ResumeMusicPausedForAd();
}

void WindowHeart::OnRewardedAdResult(bool isAdEarned) {
    musicPausedForAd = false;
    engine::AudioPackage::ResumeAllPlaylists();
    Track(std::string("ClickBanner_Heart_Result_") + (isAdEarned ? "True" : "False"));
    if (isAdEarned) engine::MainThreadQueue::Post([] { CompleteSeeAd(); });
}

void WindowHeart::CompleteSeeAd() {
    if (CoreManager* core = CoreManager::Instance()) {
        GameProgressData& progress = core->GameProgressData();
        const GDESettingsData* settings = AppConst::CurrentSettings();
        progress.Energy += settings ? settings->ad_charge_energy() : 0;
        progress.Energy -= 1;
    }
    if (GameManager* gameManager = GameManager::Instance()) gameManager->SetAppState(AppState::Game);
    // The reward is written now: a run killed before the next save would otherwise lose it.
    if (CoreManager* core = CoreManager::Instance()) core->SaveGame(false);
    if (WindowHeart* window = windowWaitingForAd.Get(); window && !window->GetGameObject().IsPendingDestroy())
        window->CloseWindow(false);
    windowWaitingForAd = nullptr;
}

} // namespace game
