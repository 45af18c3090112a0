#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "engine/sdk/RewardedAds.h"
#include "engine/time/Routine.h"

namespace game {

// Keeps one rewarded ad of the game's ad unit ready and shows it when the energy window asks.
// The SDK calls back on a thread of its own. Its handlers here touch only atomic flags; every
// use of the ad object (making, loading, showing, destroying) happens on the main thread, in
// ShowRewardedAd or in Update, so nothing races on it.
//
// Update (per frame) may: ask for the next ad, and report the result of a closed ad to the
// handler of the last ShowRewardedAd.
class AdxManager : public Singleton<AdxManager> {
public:
    using RewardHandler = std::function<void(bool)>;

    AdxManager();
    ~AdxManager() override;

    // True: a loaded ad is being shown, and `onRewardCompleted` is called once on the main thread,
    // in a later frame after the ad closed, with whether the reward was earned. False: no ad was
    // ready; `onRewardCompleted` has already been called with false, and a new load has started.
    // `onFailedToShow` (optional) hears, on the main thread, of an ad that was answered true but
    // then could not be shown; no result follows for that request.
    bool ShowRewardedAd(RewardHandler onRewardCompleted, std::function<void()> onFailedToShow = {});

    std::unique_ptr<engine::sdk::RewardedAd> rewardedAd;
    std::atomic<bool> IsRewardedAdEarned{false};
    std::atomic<bool> IsRewardedAdClosed{false};

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine InitAds();
    void LoadRewardedAd();
    void OnConsentCompleted(const std::string& consentState);

    void RewardedAd_OnRewardedAdLoaded();
    void RewardedAd_OnRewardedAdFailedToLoad(int errorCode);
    void RewardedAd_OnRewardedAdShown();
    void RewardedAd_OnRewardedAdClicked();
    void RewardedAd_OnRewardedAdFailedToShow();
    void RewardedAd_OnRewardedAdEarnedReward();
    void RewardedAd_OnRewardedAdClosed();

    RewardHandler _onRewardCompleted;
    std::function<void()> _onFailedToShow;
    // Raised on the SDK's thread, acted on in Update: "ask for the next ad" (after consent and
    // after a close; set before the closed flag, so the next ad is loading when the result goes
    // out) and "the shown ad could not be shown".
    std::atomic<bool> _isLoadRequested{false};
    std::atomic<bool> _isFailedToShow{false};
    // Main thread: an ad answered true is on screen until its close (or failure to show) is seen
    // in Update. A load asked for meanwhile keeps that ad here, so its close still arrives.
    bool _isAdShowing = false;
    std::unique_ptr<engine::sdk::RewardedAd> _shownAd;
    // Our handler is the SDK's consent handler; it is withdrawn when we go.
    bool _isConsentHandlerSet = false;
};

} // namespace game
