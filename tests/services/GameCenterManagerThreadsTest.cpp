/*
 * Drives the game's leaderboard component against the games service, with a recording presenter in
 * place of the screen. The service settles its requests apart from the frames, so the tests call
 * WaitIdle and then Tick before they look at results that reach the game. Signing in is needed to
 * open the leaderboard but not to report a score.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/io/TempFolder.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/sdk/GamesService.h"
#include "engine/system/Application.h"
#include "services/GameCenterManager.h"
#include "services/ServiceSettings.h"
#include "support/LogCapture.h"

namespace {

using engine::sdk::GamesService;
using game::GameCenterManager;

// Takes the place of the leaderboard screen and notes the id of each one opened; the entries
// passed along are ignored.
struct Board : engine::sdk::LeaderboardPresenter {
    void Present(const std::string& id, const std::vector<engine::sdk::LeaderboardEntry>&) override { Opened.push_back(id); }
    std::vector<std::string> Opened;
};

class GameCenterManagerThreads : public testing_support::EngineTest {
protected:
    // The settings and the presenter are in place before the component is added, because the
    // component activates the service as it is created.
    GameCenterManagerThreads() {
        engine::Application::SetPersistentDataPath(folder.Path());
        game::ServiceSettings::Set({"app", "unit", "best_height"});
        GamesService::SetPresenter(&board);
        games = &engine::CreateGameObject("Games").AddComponent<GameCenterManager>();
    }

    // The ASSERT returns from this helper alone, so after a failed wait the calling test still
    // goes on and should check the sign-in itself.
    void SignInAndSettle() {
        games->LoginGameCenter();
        ASSERT_TRUE(GamesService::WaitIdle());
        Tick();
    }

    testing_support::TempFolder folder;
    testing_support::LogCapture logs;
    Board board;
    GameCenterManager* games = nullptr;
};

TEST_F(GameCenterManagerThreads, ActivatesAtCreationAndSignsInOnce) {
    EXPECT_TRUE(GamesService::IsActivated());
    SignInAndSettle();
    EXPECT_TRUE(GamesService::IsSignedIn());
    // Signed in already: no new attempt is made, even one that would fail.
    GamesService::SetSignInOutcome(false);
    games->LoginGameCenter();
    ASSERT_TRUE(GamesService::WaitIdle());
    EXPECT_TRUE(GamesService::IsSignedIn());
}

TEST_F(GameCenterManagerThreads, TheLeaderboardScreenOpensOnlyWhenSignedInAndNeverSignsIn) {
    // Nobody has signed in yet, so this call must neither open a screen nor start a sign-in; the
    // same call after SignInAndSettle opens exactly one.
    games->ShowLeaderboardUI();
    ASSERT_TRUE(GamesService::WaitIdle());
    EXPECT_TRUE(board.Opened.empty());
    EXPECT_FALSE(GamesService::IsSignedIn()) << "no sign-in attempt from the button";
    SignInAndSettle();
    games->ShowLeaderboardUI();
    ASSERT_TRUE(GamesService::WaitIdle());
    Tick();
    EXPECT_EQ(board.Opened, (std::vector<std::string>{"best_height"}));
}

TEST_F(GameCenterManagerThreads, ScoresAreReportedSignedInOrNotAndLogged) {
    // No sign-in comes before this report, and it must still succeed.
    games->RecordRanking(12);
    ASSERT_TRUE(GamesService::WaitIdle());
    Tick();
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, "RecordRanking True"));
    const auto entries = GamesService::LoadLeaderboard("best_height");
    bool found = false;
    // found stays false when no entry belongs to the local player, so a missing score fails the
    // test just as a wrong one does.
    for (const auto& e : entries)
        if (e.IsLocalPlayer) found = e.Score == 12;
    EXPECT_TRUE(found);

    // The settings are replaced after the component was made, and the next report already follows
    // them.
    game::ServiceSettings::Set({"app", "unit", ""});
    games->RecordRanking(20);
    ASSERT_TRUE(GamesService::WaitIdle());
    Tick();
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, "RecordRanking False"));
}

TEST_F(GameCenterManagerThreads, ProcessAuthenticationLogsTheStatus) {
    games->ProcessAuthentication("Success");
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, "GameCenter : ProcessAuthentication Success"));
}

} // namespace
