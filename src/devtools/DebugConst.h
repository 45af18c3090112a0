#pragma once

#include <cstdint>

namespace game {

// The debug flags: one bit each of the stored set (CoreManager::ShowDebugFlag).
class DebugConst {
public:
    DebugConst() = delete;

    static constexpr int64_t SHOW_DEFAULT_INFO = 1;
    static constexpr int64_t SHOW_SYSTEM_MESSAGE = 4;
    static constexpr int64_t START_RICH_ASSET = 16;
    static constexpr int64_t USE_TEST_BUTTON = 32;
    static constexpr int64_t SHOW_DEBUG_CONSOLE = 64;
    static constexpr int64_t SHOW_AI_TEST_INFO = 128;
    static constexpr int64_t SHOW_TEST_INFO = 256;
    static constexpr int64_t PASS_TUTORIAL = 512;
};

} // namespace game
