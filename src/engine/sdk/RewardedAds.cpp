#include "engine/sdk/RewardedAds.h"

#include <atomic>
#include <mutex>

#include "engine/EngineServices.h"
#include "engine/RunServices.h"
#include "engine/log/Log.h"
#include "engine/sdk/SdkThread.h"

namespace engine::sdk {

namespace {

struct SdkState {
    std::mutex Mutex;
    AdsScript Script;
    std::atomic<bool> Initialized{false};
    std::atomic<bool> LogEnabled{true};
    std::atomic<int> LoadRequests{0};
    AdPresenter* Presenter = nullptr; // main thread only
    // The consent handler of the initialisation; held while it runs, so withdrawing waits for it.
    std::mutex ConsentMutex;
    std::function<void(const std::string&)> OnConsent;
    // Last, so that it ends first: work still queued never meets a half-freed state.
    SdkThread Network{"RewardedAds"};
};

SdkState& Sdk() { return RunServices::Current().Get<SdkState>(); }
SdkThread& NetworkThread() { return Sdk().Network; }

AdsScript ScriptOf(SdkState& sdk) {
    std::lock_guard lock(sdk.Mutex);
    return sdk.Script;
}
AdsScript CurrentScript() { return ScriptOf(Sdk()); }

void SdkLog(SdkState& sdk, const std::string& line) {
    if (sdk.LogEnabled) Log::Info("RewardedAds: " + line);
}
void SdkLog(const std::string& line) { SdkLog(Sdk(), line); }

} // namespace

// Lives as long as the ad object or the SDK's queued work for it, whichever is longer.
struct RewardedAd::State {
    RewardedAd* Owner = nullptr;
    // The SDK of the run the ad was made in; the ad may end on the SDK's own thread.
    SdkState* Sdk = nullptr;
    std::string AdUnitId;
    std::mutex CallMutex; // held while a handler runs on the SDK's thread
    std::atomic<bool> Destroyed{false};
    std::atomic<bool> Loaded{false};
    std::atomic<bool> Loading{false};

    // Raises one event on the SDK's thread, unless the ad is gone.
    template <typename Handler, typename... Args>
    void Raise(Handler RewardedAd::*handler, Args... args) {
        std::lock_guard lock(CallMutex);
        if (Destroyed || !Owner) return;
        // A copy: the handler may destroy the ad (and so its own function object) while it runs.
        auto call = Owner->*handler;
        if (call) call(args...);
    }
};

bool AdsSdk::Initialize(const AdsConfiguration& configuration, std::function<void(const std::string&)> onConsent) {
    if (Sdk().Initialized.exchange(true)) {
        SdkLog("already initialised");
        return false;
    }
    SdkLog("initialising for " + configuration.ApplicationId);
    SdkState& sdk = Sdk();
    {
        std::lock_guard lock(sdk.ConsentMutex);
        sdk.OnConsent = std::move(onConsent);
    }
    const std::string consentState = ScriptOf(sdk).ConsentState;
    sdk.Network.Post([&sdk, consentState] {
        std::lock_guard lock(sdk.ConsentMutex);
        // A copy: the handler may withdraw itself (and so its own function object) while it runs.
        auto call = sdk.OnConsent;
        if (call) call(consentState);
    });
    return true;
}

void AdsSdk::WithdrawConsentHandler() {
    SdkState& sdk = Sdk();
    if (sdk.Network.IsCurrent()) {
        // On the SDK's thread no consent call runs beside us; if we are inside the handler, this
        // thread holds the lock already.
        sdk.OnConsent = nullptr;
        return;
    }
    std::lock_guard lock(sdk.ConsentMutex);
    sdk.OnConsent = nullptr;
}

bool AdsSdk::IsInitialized() { return Sdk().Initialized; }
void AdsSdk::SetLogEnabled(bool enabled) { Sdk().LogEnabled = enabled; }
bool AdsSdk::IsLogEnabled() { return Sdk().LogEnabled; }
void AdsSdk::SetPresenter(AdPresenter* presenter) { Sdk().Presenter = presenter; }

void AdsSdk::SetScript(const AdsScript& script) {
    {
        std::lock_guard lock(Sdk().Mutex);
        Sdk().Script = script;
    }
    NetworkThread().SetTaskDelay(std::chrono::milliseconds(static_cast<long long>(script.TaskDelaySeconds * 1000.0f)));
}

AdsScript AdsSdk::Script() { return CurrentScript(); }

int AdsSdk::LoadRequests() { return Sdk().LoadRequests; }

bool AdsSdk::WaitIdle() { return NetworkThread().WaitIdle(); }

RewardedAd::RewardedAd(std::string adUnitId) : _state(std::make_shared<State>()) {
    _state->Owner = this;
    _state->Sdk = &Sdk();
    _state->AdUnitId = std::move(adUnitId);
}

RewardedAd::~RewardedAd() { Destroy(); }

const std::string& RewardedAd::AdUnitId() const { return _state->AdUnitId; }

void RewardedAd::Load() {
    if (_state->Destroyed || _state->Loaded || _state->Loading.exchange(true)) return;
    ++_state->Sdk->LoadRequests;
    const AdsScript script = ScriptOf(*_state->Sdk);
    SdkLog(*_state->Sdk, "loading " + _state->AdUnitId);
    _state->Sdk->Network.Post(
        [state = _state, code = script.LoadErrorCode] {
            state->Loading = false;
            if (code == 0) {
                state->Loaded = true;
                state->Raise(&RewardedAd::OnAdLoaded);
            } else {
                state->Raise(&RewardedAd::OnAdFailedToLoad, code);
            }
        },
        script.FillDelaySeconds);
}

bool RewardedAd::IsLoaded() const { return !_state->Destroyed && _state->Loaded; }

void RewardedAd::Show() {
    auto state = _state;
    const AdsScript script = ScriptOf(*state->Sdk);
    if (state->Destroyed || !state->Loaded || script.FailToShow) {
        state->Loaded = false;
        state->Sdk->Network.Post([state] { state->Raise(&RewardedAd::OnAdFailedToShow); });
        return;
    }
    // An ad is shown once; the next one has to be loaded anew.
    state->Loaded = false;
    state->Sdk->Network.Post([state] { state->Raise(&RewardedAd::OnAdShown); });
    auto finish = [state](AdOutcome outcome) {
        state->Sdk->Network.Post([state, outcome] {
            if (outcome.Clicked) state->Raise(&RewardedAd::OnAdClicked);
            if (outcome.Earned) state->Raise(&RewardedAd::OnAdEarnedReward);
            state->Raise(&RewardedAd::OnAdClosed);
        });
    };
    if (AdPresenter* presenter = state->Sdk->Presenter) presenter->Present(state->AdUnitId, finish);
    else finish(script.Outcome);
}

void RewardedAd::Destroy() {
    if (!_state || _state->Destroyed.exchange(true)) return;
    // Wait for a handler running on the SDK's thread to return, unless that handler is what
    // destroys the ad (it runs on this thread and already holds the lock).
    if (!_state->Sdk->Network.IsCurrent()) {
        std::lock_guard lock(_state->CallMutex);
    }
    _state->Loaded = false;
}

} // namespace engine::sdk

namespace engine::services {
void MakeRewardedAds(RunServices& services) { services.Make<sdk::SdkState>(); }
} // namespace engine::services
