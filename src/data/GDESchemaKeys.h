#pragma once

#include <string_view>

namespace game {

// Schema names of the game data that the game reads.
class GDESchemaKeys {
public:
    static constexpr std::string_view Settings = "Settings";
    static constexpr std::string_view ObjectPool = "ObjectPool";
};

} // namespace game
