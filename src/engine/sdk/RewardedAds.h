#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine::sdk {

// How the ad network asks for consent before its first ad.
enum class ConsentMode { None, LocationBasedPopup };

struct AdsConfiguration {
    std::string ApplicationId;
    ConsentMode Consent = ConsentMode::LocationBasedPopup;
};

// How a shown ad ended.
struct AdOutcome {
    bool Clicked = false;
    bool Earned = false;
};

// Puts a shown ad on screen; the desktop build installs a full-screen overlay. Present is called
// on the main thread; `onClosed` is called once, on the main thread, when the player closes it.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual void Present(const std::string& adUnitId, std::function<void(AdOutcome)> onClosed) = 0;
};

// What the stand-in network does, so tests (and a player without a presenter) get a known result.
struct AdsScript {
    float FillDelaySeconds = 1.0f; // from Load to the loaded (or failed) event
    int LoadErrorCode = 0;         // 0 fills the ad; anything else fails the load with that code
    bool FailToShow = false;       // Show raises failed-to-show instead of showing
    AdOutcome Outcome{false, true}; // how a shown ad ends when no presenter is installed
    std::string ConsentState = "Obtained";
    float TaskDelaySeconds = 0.0f;  // how long the network's thread takes over each of its tasks
};

// The rewarded-video ad network's SDK of the desktop build.
class AdsSdk {
public:
    // Initialises the SDK once; `onConsent` is called on the SDK's thread when its consent step ends.
    // False when the SDK was initialised already: the earlier handler stays and this one is dropped.
    static bool Initialize(const AdsConfiguration& configuration, std::function<void(const std::string&)> onConsent);
    // After this returns, the consent handler is never called. A call running on the SDK's thread
    // is waited for, unless the handler itself withdraws (it then finishes on its own).
    static void WithdrawConsentHandler();
    static bool IsInitialized();
    static void SetLogEnabled(bool enabled);
    static bool IsLogEnabled();

    static void SetPresenter(AdPresenter* presenter);
    static void SetScript(const AdsScript& script);
    static AdsScript Script();

    // Tests: how many loads were asked for since the reset.
    static int LoadRequests();
    // Tests: waits until the SDK's thread has nothing to do; false on time-out.
    static bool WaitIdle();
};

// One rewarded ad of an ad unit. Its events are raised on the SDK's thread; set the handlers
// before Load. After Destroy (or the object's end) no handler is called any more, and Destroy
// waits for a handler that is running on the SDK's thread to return.
class RewardedAd {
public:
    explicit RewardedAd(std::string adUnitId);
    ~RewardedAd();
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    void Load();
    bool IsLoaded() const;
    void Show();
    void Destroy();
    const std::string& AdUnitId() const;

    std::function<void()> OnAdLoaded;
    std::function<void(int)> OnAdFailedToLoad;
    std::function<void()> OnAdShown;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdFailedToShow;
    std::function<void()> OnAdEarnedReward;
    std::function<void()> OnAdClosed;

    struct State;

private:
    std::shared_ptr<State> _state;
};

} // namespace engine::sdk
