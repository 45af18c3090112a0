#include "services/AdxManager.h"

#include "engine/log/Log.h"
#include "services/ServiceSettings.h"

namespace game {

AdxManager::AdxManager() = default;

AdxManager::~AdxManager() = default;

void AdxManager::Start() { StartCoroutine(InitAds()); }

engine::Routine AdxManager::InitAds() {
    const std::string& applicationId = ServiceSettings::Current().AdApplicationId;
    if (applicationId.empty()) co_return;
    engine::sdk::AdsConfiguration configuration;
    configuration.ApplicationId = applicationId;
    configuration.Consent = engine::sdk::ConsentMode::LocationBasedPopup;
    _isConsentHandlerSet =
        engine::sdk::AdsSdk::Initialize(configuration, [this](const std::string& state) { OnConsentCompleted(state); });
    engine::sdk::AdsSdk::SetLogEnabled(false);
    co_return;
}

// SDK thread.
void AdxManager::OnConsentCompleted(const std::string& consentState) {
    engine::Log::Info("AdxManager consent " + consentState);
    _isLoadRequested = true;
}

void AdxManager::LoadRewardedAd() {
    if (rewardedAd) {
        if (rewardedAd->IsLoaded()) return;
        if (_isAdShowing && !_shownAd) {
            // The ad on screen still owes us its close (and the reward with it): it is kept aside
            // until then, and the new ad takes its place.
            _shownAd = std::move(rewardedAd);
        } else {
            rewardedAd->Destroy();
            rewardedAd.reset();
        }
    }
    const std::string& unitId = ServiceSettings::Current().AdRewardedUnitId;
    if (unitId.empty()) return;
    rewardedAd = std::make_unique<engine::sdk::RewardedAd>(unitId);
    rewardedAd->OnAdLoaded = [this] { RewardedAd_OnRewardedAdLoaded(); };
    rewardedAd->OnAdFailedToLoad = [this](int code) { RewardedAd_OnRewardedAdFailedToLoad(code); };
    rewardedAd->OnAdShown = [this] { RewardedAd_OnRewardedAdShown(); };
    rewardedAd->OnAdClicked = [this] { RewardedAd_OnRewardedAdClicked(); };
    rewardedAd->OnAdFailedToShow = [this] { RewardedAd_OnRewardedAdFailedToShow(); };
    rewardedAd->OnAdEarnedReward = [this] { RewardedAd_OnRewardedAdEarnedReward(); };
    rewardedAd->OnAdClosed = [this] { RewardedAd_OnRewardedAdClosed(); };
    rewardedAd->Load();
}

// The ad's handlers run on the SDK's thread.
void AdxManager::RewardedAd_OnRewardedAdLoaded() {}
void AdxManager::RewardedAd_OnRewardedAdFailedToLoad(int /*errorCode*/) {}
void AdxManager::RewardedAd_OnRewardedAdShown() {}
void AdxManager::RewardedAd_OnRewardedAdClicked() {}
void AdxManager::RewardedAd_OnRewardedAdFailedToShow() { _isFailedToShow = true; }
void AdxManager::RewardedAd_OnRewardedAdEarnedReward() { IsRewardedAdEarned = true; }

void AdxManager::RewardedAd_OnRewardedAdClosed() {
    _isLoadRequested = true;
    IsRewardedAdClosed = true;
}

bool AdxManager::ShowRewardedAd(RewardHandler onRewardCompleted, std::function<void()> onFailedToShow) {
    _onRewardCompleted = std::move(onRewardCompleted);
    _onFailedToShow = std::move(onFailedToShow);
    // While an ad is on screen no second one is shown over it: its earned and closed flags would
    // be taken for the first one's.
    if (rewardedAd && rewardedAd->IsLoaded() && !_isAdShowing) {
        IsRewardedAdEarned = false;
        IsRewardedAdClosed = false;
        _isFailedToShow = false;
        _isAdShowing = true;
        rewardedAd->Show();
        return true;
    }
    LoadRewardedAd();
    if (_onRewardCompleted) _onRewardCompleted(false);
    return false;
}

void AdxManager::Update() {
    // The closed flag is read before the load request: the SDK raises the request first, so a
    // close seen here always comes with its request, and the next ad is already loading when
    // the result goes out.
    const bool closed = IsRewardedAdClosed;
    const bool failedToShow = _isFailedToShow.exchange(false);
    if (closed || failedToShow) {
        // The shown ad is done with: no event of it is awaited any more.
        _isAdShowing = false;
        if (_shownAd) _shownAd->Destroy();
        _shownAd.reset();
    }
    if (_isLoadRequested.exchange(false)) LoadRewardedAd();
    if (failedToShow && _onFailedToShow) _onFailedToShow();
    if (closed) {
        const bool earned = IsRewardedAdEarned;
        IsRewardedAdEarned = false;
        IsRewardedAdClosed = false;
        if (_onRewardCompleted) _onRewardCompleted(earned);
    }
}

void AdxManager::OnDestroy() {
    // No handler of ours may run once we are gone: withdrawing and Destroy wait for one in flight.
    if (_isConsentHandlerSet) engine::sdk::AdsSdk::WithdrawConsentHandler();
    _isConsentHandlerSet = false;
    if (_shownAd) _shownAd->Destroy();
    _shownAd.reset();
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd.reset();
}

} // namespace game
