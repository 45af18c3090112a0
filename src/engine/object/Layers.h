#pragma once

#include <string>
#include <string_view>

namespace engine {

// The 32 layers a scene object can be on, by number and by name. The engine names a few fixed
// layers; the game may name the user layers 8 to 31. Layers 3, 6 and 7 are reserved, unnamed.
class Layers {
public:
    Layers() = delete;

    static constexpr int DEFAULT = 0;
    static constexpr int TRANSPARENT_FX = 1;
    static constexpr int IGNORE_RAYCAST = 2;
    static constexpr int WATER = 4;
    static constexpr int UI = 5;
    static constexpr int FIRST_USER_LAYER = 8;
    static constexpr int COUNT = 32;

    // The layer's number, or -1 for a name no layer has (the empty name included).
    static int NameToLayer(std::string_view name);
    // The layer's name; empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);

    // Names a user layer; an empty name makes it unnamed again. False (logged) for a layer
    // outside 8..31 or a name another layer already has, so that names stay unambiguous.
    static bool SetUserLayerName(int layer, std::string name);

};

} // namespace engine
