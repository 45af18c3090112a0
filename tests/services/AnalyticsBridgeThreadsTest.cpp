/*
 * Loads the real start-up scene and reads the tracked events back from the analytics file to see
 * which ones were kept. Events tracked before the availability check is answered are dropped, a
 * passed check puts ZRT_AppStart ahead of everything else, and a failed check leaves the file
 * without events. The tests first wait for the service with WaitIdle and then tick frames, so that
 * the manager can take up the answer.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/CoreManager.h"
#include "core/SceneNames.h"
#include "engine/gamedata/GameDataStore.h"
#include "engine/io/TempFolder.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/sdk/Analytics.h"
#include "engine/system/Application.h"
#include "scenes/GameScenes.h"
#include "support/LogCapture.h"

namespace {

using engine::sdk::Analytics;
using game::CoreManager;

class AnalyticsBridgeThreads : public testing_support::EngineTest {
protected:
    // The scenes have to be registered before a test loads one by name, and the data path is set
    // first so that the run writes into this test's own folder.
    AnalyticsBridgeThreads() {
        engine::Application::SetPersistentDataPath(folder.Path());
        game::GameScenes::RegisterAll();
    }

    // Runs the start-up until its analytics check has been asked and answered.
    CoreManager& StartUp() {
        engine::SceneManager::LoadScene(game::SceneNames::Loading);
        TickUntil([] { return CoreManager::Instance() && !CoreManager::Instance()->IsLoadingProcess(); });
        EXPECT_TRUE(Analytics::WaitIdle());
        // WaitIdle runs no frames, so these two let the manager act on the answer.
        Tick(2);
        return *CoreManager::Instance();
    }

    std::vector<std::string> Sent() const {
        std::vector<std::string> names;
        for (const auto& e : Analytics::ReadEvents(Analytics::EventsPath())) names.push_back(e.Name);
        return names;
    }

    testing_support::TempFolder folder;
    testing_support::LogCapture logs;
};

TEST_F(AnalyticsBridgeThreads, EventsBeforeReadyAreDroppedAndAppStartIsTheFirstOfTheRun) {
    // A check of 0.3 seconds leaves time to track an event while the answer is still open.
    Analytics::SetCheckDuration(0.3f);
    engine::SceneManager::LoadScene(game::SceneNames::Loading);
    TickUntil([] { return CoreManager::Instance() != nullptr; });
    Tick(); // the start-up has asked for the check
    CoreManager& core = *CoreManager::Instance();
    core.TrackEvent("ClickStartGame");
    EXPECT_FALSE(core.IsAnalyticsInited());

    ASSERT_TRUE(Analytics::WaitIdle());
    TickUntil([&] { return core.IsAnalyticsInited(); });
    core.TrackEvent("ClickStartGame");
    core.TrackEvent("ClickRanking", {});
    core.TrackEvent("Custom", {{"b", "2"}, {"a", "1"}});
    // ClickStartGame was tracked twice but is listed once: the early call is lost, not kept for
    // later.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"ZRT_AppStart", "ClickStartGame", "ClickRanking", "Custom"}));
    const auto events = Analytics::ReadEvents(Analytics::EventsPath());
    EXPECT_TRUE(events[2].Parameters.empty()) << "an empty map sends no parameters";
    ASSERT_EQ(events[3].Parameters.size(), 2u);
    // The parameters went in as b, a and come back with a first, so their order is by name and not
    // as written.
    EXPECT_EQ(events[3].Parameters[0].Name, "a");
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, "Analytics: the analytics client is available"));

    Tick(30);
    int appStarts = 0;
    for (const auto& name : Sent()) appStarts += name == "ZRT_AppStart";
    EXPECT_EQ(appStarts, 1);
}

TEST_F(AnalyticsBridgeThreads, AFailedCheckDropsEveryEventOfTheRun) {
    // This has to come before StartUp, which asks for the check and waits for its answer.
    Analytics::SetDependencyStatus(engine::sdk::DependencyStatus::UnavailableMissing);
    CoreManager& core = StartUp();
    core.TrackEvent("ClickStartGame");
    core.TrackEvent("Custom", {{"a", "1"}});
    EXPECT_FALSE(core.IsAnalyticsInited());
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Analytics: could not resolve all analytics dependencies"));
}

} // namespace
