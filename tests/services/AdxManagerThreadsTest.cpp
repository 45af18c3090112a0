/*
 * Drives AdxManager against a scripted ads SDK and pins when its results arrive and how many there
 * are. The SDK answers on a thread of its own, while the manager hands out the results of shown
 * ads during a frame, so the tests alternate WaitIdle, which lets that thread finish, with Tick,
 * which runs the frame. A script has to be in place before the load or show it is meant to shape.
 * Handlers made by Record share one list, so its order and size tell which answers came.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/sdk/RewardedAds.h"
#include "services/AdxManager.h"
#include "services/ServiceSettings.h"
#include "support/LogCapture.h"

namespace {

using engine::sdk::AdsScript;
using engine::sdk::AdsSdk;
using game::AdxManager;

class AdxManagerThreads : public testing_support::EngineTest {
protected:
    // Runs before a test builds its manager. A test that needs an empty identifier sets all three
    // again before it calls Ready.
    AdxManagerThreads() { game::ServiceSettings::Set({"app.id", "unit.id", "board"}); }

    // The defaults describe an ad that loads without delay, shows and earns its reward. Of the
    // outcome pair, {false, true} ends in a true result and {false, false} in a false one; a
    // loadError other than 0 leaves the ad unloaded. Each call replaces the whole script.
    static void Script(bool failToShow = false, engine::sdk::AdOutcome outcome = {false, true}, int loadError = 0) {
        AdsScript script;
        script.FillDelaySeconds = 0.0f;
        script.FailToShow = failToShow;
        script.Outcome = outcome;
        script.LoadErrorCode = loadError;
        AdsSdk::SetScript(script);
    }

    // The manager, started, with its first ad loaded (consent asked for the first load).
    AdxManager& Ready() {
        auto& go = engine::CreateGameObject("Adx");
        AdxManager& adx = go.AddComponent<AdxManager>();
        Tick();
        Settle();
        return adx;
    }
    // Lets the SDK's thread answer, then a frame turns its flags into results.
    void Settle() {
        // The second wait covers work that the frame itself hands to the SDK, such as a new load,
        // so a test can read the ad's state right afterwards.
        EXPECT_TRUE(AdsSdk::WaitIdle());
        Tick();
        EXPECT_TRUE(AdsSdk::WaitIdle());
    }

    std::vector<bool> results;
    AdxManager::RewardHandler Record() {
        return [this](bool earned) { results.push_back(earned); };
    }
};

TEST_F(AdxManagerThreads, InitialisesOnceAndHoldsALoadedAdAfterConsent) {
    Script();
    AdxManager& adx = Ready();
    EXPECT_TRUE(AdsSdk::IsInitialized());
    EXPECT_FALSE(AdsSdk::IsLogEnabled());
    ASSERT_TRUE(adx.rewardedAd);
    EXPECT_TRUE(adx.rewardedAd->IsLoaded());
    EXPECT_EQ(adx.rewardedAd->AdUnitId(), "unit.id");
}

TEST_F(AdxManagerThreads, EarnedThenClosedGivesTrueInALaterFrameWithTheNextAdAlreadyLoading) {
    Script();
    AdxManager& adx = Ready();
    // Taken after the first load, so the later comparison counts only what the show causes.
    const int loads = AdsSdk::LoadRequests();
    EXPECT_TRUE(adx.ShowRewardedAd(Record()));
    EXPECT_TRUE(results.empty()) << "never inside the call";
    ASSERT_TRUE(AdsSdk::WaitIdle());
    EXPECT_TRUE(results.empty()) << "never on the SDK's thread";
    Tick();
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_EQ(AdsSdk::LoadRequests(), loads + 1) << "the next ad was asked for when the result went out";
    // Extra frames would reveal a result that is handed out again.
    Tick(5);
    EXPECT_EQ(results.size(), 1u) << "one result per shown ad";
}

TEST_F(AdxManagerThreads, ClosedEarlyGivesFalse) {
    Script(false, {false, false});
    AdxManager& adx = Ready();
    EXPECT_TRUE(adx.ShowRewardedAd(Record()));
    Settle();
    EXPECT_EQ(results, (std::vector<bool>{false}));
}

TEST_F(AdxManagerThreads, NoAdReadyAnswersFalseBeforeReturningAndStartsANewLoad) {
    Script(false, {false, true}, /*loadError*/ 2);
    AdxManager& adx = Ready();
    // A failed load still leaves an ad object behind, so the pointer is set while IsLoaded is
    // false.
    ASSERT_TRUE(adx.rewardedAd);
    EXPECT_FALSE(adx.rewardedAd->IsLoaded());
    const int loads = AdsSdk::LoadRequests();
    // The script must change before the show, because the show itself asks for the new load and
    // that one has to succeed.
    Script();
    EXPECT_FALSE(adx.ShowRewardedAd(Record()));
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_EQ(AdsSdk::LoadRequests(), loads + 1) << "the failed ad is replaced by a new load";
    Settle();
    EXPECT_TRUE(adx.rewardedAd->IsLoaded());
    EXPECT_TRUE(adx.ShowRewardedAd(Record()));
    Settle();
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

// Keeps a shown ad on screen until the test closes it, as the overlay does until the player acts.
struct HeldAd : engine::sdk::AdPresenter {
    // Stores the callback without calling it, so a filled Close means that an ad was presented and
    // is still open.
    void Present(const std::string&, std::function<void(engine::sdk::AdOutcome)> onClosed) override {
        Close = std::move(onClosed);
    }
    std::function<void(engine::sdk::AdOutcome)> Close;
};

TEST_F(AdxManagerThreads, ASecondShowWhileTheAdShowsTakesOverItsResult) {
    Script();
    HeldAd screen;
    AdsSdk::SetPresenter(&screen);
    AdxManager& adx = Ready();
    std::vector<bool> first;
    EXPECT_TRUE(adx.ShowRewardedAd([&](bool e) { first.push_back(e); }));
    ASSERT_TRUE(screen.Close);
    auto close = std::move(screen.Close);
    // A moved-from std::function has no specified content. Clearing it makes the later check on
    // Close reliable: if it is still empty, no second ad was presented.
    screen.Close = nullptr;
    // A second request while the ad shows finds no loaded ad: it answers false at once through
    // its own handler and starts a new load; the ad on screen is left to finish.
    const int loads = AdsSdk::LoadRequests();
    EXPECT_FALSE(adx.ShowRewardedAd(Record()));
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_EQ(AdsSdk::LoadRequests(), loads + 1);
    Settle();
    EXPECT_TRUE(adx.rewardedAd && adx.rewardedAd->IsLoaded());
    // Not shown over the ad on screen.
    EXPECT_FALSE(adx.ShowRewardedAd(Record()));
    EXPECT_FALSE(screen.Close);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));

    // Closes the first ad after two later requests were each answered false at once. Its outcome
    // becomes the third entry in results, through a later request's handler, while the first
    // request's own handler is never called.
    close({false, true});
    Settle();
    Tick(3);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(results, (std::vector<bool>{false, false, true})) << "the reward earned on screen is not lost";
    EXPECT_TRUE(adx.rewardedAd && adx.rewardedAd->IsLoaded()) << "the loaded ad survived the close";
    EXPECT_TRUE(adx.ShowRewardedAd(Record()));
}

TEST_F(AdxManagerThreads, AFailedShowGivesNoResultButIsMadeKnownOnTheMainThread) {
    Script(/*failToShow*/ true);
    AdxManager& adx = Ready();
    int failures = 0;
    // True means only that the show was started; the failure becomes known later, through the
    // second handler.
    EXPECT_TRUE(adx.ShowRewardedAd(Record(), [&] { ++failures; }));
    ASSERT_TRUE(AdsSdk::WaitIdle());
    // The SDK's thread has finished by now, but the handler has to wait for a frame. Three frames
    // then bring exactly one call.
    EXPECT_EQ(failures, 0);
    Tick(3);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(results.empty());
}

TEST_F(AdxManagerThreads, EmptyIdentifiersSwitchTheirStepsOff) {
    Script();
    // Without an app identifier the SDK is not initialised, and so no ad is requested either.
    game::ServiceSettings::Set({"", "unit.id", "board"});
    AdxManager& noApp = Ready();
    EXPECT_FALSE(AdsSdk::IsInitialized());
    EXPECT_FALSE(noApp.rewardedAd) << "no load at start-up without the SDK";

    engine::Destroy(noApp.GetGameObject());
    Tick();
    // A run of its own for the second build, with an SDK that was never initialised.
    RestartEngine();
    Script();
    // With an app identifier but no unit, the SDK starts, yet no ad object is made. A show answers
    // false at once and does not create one either.
    game::ServiceSettings::Set({"app.id", "", "board"});
    AdxManager& noUnit = Ready();
    EXPECT_TRUE(AdsSdk::IsInitialized());
    EXPECT_FALSE(noUnit.rewardedAd);
    EXPECT_FALSE(noUnit.ShowRewardedAd(Record()));
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_FALSE(noUnit.rewardedAd);
}

TEST_F(AdxManagerThreads, AManagerDestroyedBeforeConsentIsNeverCalledBack) {
    // The SDK's thread is slow: consent arrives well after the manager is gone.
    AdsScript slow;
    slow.FillDelaySeconds = 0.0f;
    slow.TaskDelaySeconds = 0.3f;
    AdsSdk::SetScript(slow);
    // Capturing starts before the manager exists, so a consent message could not slip by
    // unnoticed.
    testing_support::LogCapture log;
    auto& go = engine::CreateGameObject("Adx");
    go.AddComponent<AdxManager>();
    Tick();
    ASSERT_TRUE(AdsSdk::IsInitialized());
    engine::Destroy(go);
    Tick();
    // Waits until the delayed consent has really been processed. Checking earlier would pass
    // simply because nothing had happened yet.
    ASSERT_TRUE(AdsSdk::WaitIdle());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "AdxManager consent"));
    EXPECT_EQ(AdsSdk::LoadRequests(), 0);
}

TEST_F(AdxManagerThreads, AManagerDestroyedWhileItsAdShowsIsNeverCalledBack) {
    Script();
    AdxManager& adx = Ready();
    EXPECT_TRUE(adx.ShowRewardedAd(Record()));
    engine::Destroy(adx.GetGameObject());
    Tick();
    // The wait lets the ad finish and the following frame is where a result would be handed out,
    // so an empty list means it was dropped and not merely late.
    ASSERT_TRUE(AdsSdk::WaitIdle());
    Tick();
    EXPECT_TRUE(results.empty());
}

} // namespace
