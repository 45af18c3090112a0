#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// Debug shortcuts used all over the game.
class Shorten {
public:
    Shorten() = delete;

    // Writes "DebugMessage:" and the message to the log at information level.
    static void AddDebugMessage(std::string_view message);
    // Debug flag checks answer off in this build, whatever the stored set holds.
    static bool IsUseDebugFlag(int64_t flag);
};

} // namespace game
