#pragma once

#include <string_view>

namespace game {

// Item keys of the game data, named by schema, an underscore and the item key. The game writes
// the same texts where it needs them; these name the items that it relies on.
class GDEItemKeys {
public:
    static constexpr std::string_view Settings_setting_normal = "setting_normal";
    static constexpr std::string_view ObjectPool_op_none = "op_none";
};

} // namespace game
