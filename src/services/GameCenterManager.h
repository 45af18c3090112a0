#pragma once

#include <cstdint>
#include <string>

#include "core/Singleton.h"

namespace game {

// The games service: sign-in during the start-up, the best height reported at every game over,
// and the leaderboard screen from the lobby. Its completions only write log lines.
class GameCenterManager : public Singleton<GameCenterManager> {
public:
    // Starts the sign-in unless the player is signed in; never waits for it.
    void LoginGameCenter();
    // Reports the score to the game's leaderboard, signed in or not.
    void RecordRanking(int64_t score);
    // Opens the leaderboard screen when the player is signed in; else does nothing.
    void ShowLeaderboardUI();
    // The sign-in status as the client reports it, for the log.
    void ProcessAuthentication(const std::string& status);

protected:
    void Awake() override;
};

} // namespace game
