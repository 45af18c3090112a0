#pragma once

#include <string>
#include <vector>

#include "engine/sdk/GamesService.h"
#include "engine/sdk/SystemScreen.h"

namespace engine::sdk {

// The games service's leaderboard: the best scores, best first, with the player's own row marked.
// A tap anywhere or the back key closes it.
class LeaderboardScreen : public SystemScreen {
public:
    static constexpr size_t MAX_ROWS = 8;

    static LeaderboardScreen& Open(const std::vector<LeaderboardEntry>& entries);
    // Rows shown: the best MAX_ROWS, and the player's own in the last row when it is further down.
    static std::vector<std::pair<int, LeaderboardEntry>> RowsToShow(const std::vector<LeaderboardEntry>& entries);
};

class LeaderboardScreenPresenter : public LeaderboardPresenter {
public:
    void Present(const std::string& leaderboardId, const std::vector<LeaderboardEntry>& entries) override;
};

// Installs the desktop build's screens of the outside services (the ad and the leaderboard).
void InstallSystemScreens();

} // namespace engine::sdk
