#pragma once

namespace game {

// The build shown on the test page.
struct BuildVersion {
    static constexpr const char* BUILD_DAY = "20230321";
    static constexpr const char* BUILD_TIME = "114945";
    static constexpr int BUILD_COUNT = 77;
};

} // namespace game
