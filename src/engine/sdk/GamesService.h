#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::sdk {

struct LeaderboardEntry {
    std::string PlayerName;
    int64_t Score = 0;
    bool IsLocalPlayer = false;
};

// Shows the leaderboard screen; the desktop build installs an overlay, tests a recorder.
class LeaderboardPresenter {
public:
    virtual ~LeaderboardPresenter() = default;
    // Called on the main thread; entries are best first.
    virtual void Present(const std::string& leaderboardId, const std::vector<LeaderboardEntry>& entries) = 0;
};

// The games-service client of the desktop build. Sign-in runs on the client's own thread after a
// short delay; completions are handed to the main thread. Scores are kept per leaderboard in
// "leaderboards.json" in the data folder, written whole like every file of the game; the local
// player's entry keeps the best score reported.
class GamesService {
public:
    static constexpr const char* LeaderboardsFileName = "leaderboards.json";
    static constexpr const char* LocalPlayerName = "You";

    // Makes this client the one that sign-in, reports and the leaderboard screen go to.
    static void Activate();
    static bool IsActivated();

    static bool IsSignedIn();
    static void SignIn(std::function<void(bool)> completion);

    // Reports a score of the local player; the completion (main thread, a later frame) tells
    // whether it was stored.
    static void ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> completion);
    static std::vector<LeaderboardEntry> LoadLeaderboard(const std::string& leaderboardId);
    // Opens the leaderboard screen when a presenter is installed and the client is active.
    static void ShowLeaderboardUI(const std::string& leaderboardId);

    static void SetPresenter(LeaderboardPresenter* presenter);
    // The board file of this run's data folder; empty, and nothing kept, without one.
    static std::string LeaderboardsPath();

    // Tests: whether the next sign-ins succeed, the sign-in delay, waiting for the thread.
    static void SetSignInOutcome(bool succeeds);
    static void SetSignInDelay(float seconds);
    static bool WaitIdle();
};

} // namespace engine::sdk
