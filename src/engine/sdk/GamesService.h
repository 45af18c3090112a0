#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::sdk {

struct LeaderboardEntry {
    std::string PlayerName;
    int64_t Score = 0;
    bool IsLocalPlayer = false;
};

// The boards of the leaderboard file in memory: the local player's best per leaderboard.
class LeaderboardBook {
public:
    // The boards of the file's text; nullopt when the text is not a JSON object of boards (or
    // nests deeper than any board could).
    static std::optional<LeaderboardBook> FromText(std::string_view text);

    // Keeps the score when it beats the stored best (or the board has none); a board that is not
    // an object holds no best of ours and starts anew.
    void Report(int64_t score, const std::string& leaderboardId);
    // The other players and, once it has a best, the local player; best first.
    std::vector<LeaderboardEntry> Entries(const std::string& leaderboardId) const;
    std::string ToText() const;

private:
    nlohmann::ordered_json _boards = nlohmann::ordered_json::object();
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
// player's entry keeps the best score reported. The file is read once, on the client's thread,
// and every report and showing works on the boards in memory there, so the main thread never
// waits for the file. A file that cannot be read is kept aside as "leaderboards.json.bad".
class GamesService {
public:
    static constexpr const char* LeaderboardsFileName = "leaderboards.json";
    static constexpr const char* LocalPlayerName = "You";
    // The same bound as the game's own record files: a larger file is not read at all.
    static constexpr std::size_t MaxLeaderboardsFileBytes = 1u << 20;

    // Makes this client the one that sign-in, reports and the leaderboard screen go to.
    static void Activate();
    static bool IsActivated();

    static bool IsSignedIn();
    static void SignIn(std::function<void(bool)> completion);

    // Reports a score of the local player on the client's thread; the completion (main thread,
    // a later frame) tells whether it was stored.
    static void ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> completion);
    // The board as the client holds it, best first; reads the file first when it has not yet
    // (on the calling thread: meant for tests and tools).
    static std::vector<LeaderboardEntry> LoadLeaderboard(const std::string& leaderboardId);
    // Opens the leaderboard screen when a presenter is installed and the client is active: the
    // board is taken on the client's thread and shown on the main thread in a later frame.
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
