#pragma once

#include "core/Singleton.h"

namespace game {

// The games service: sign-in, score reports, the leaderboard screen.
class GameCenterManager : public Singleton<GameCenterManager> {
public:
    // Starts the sign-in; its outcome arrives later and never holds the caller.
    void LoginGameCenter();
};

} // namespace game
