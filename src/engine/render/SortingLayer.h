#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named sorting layers of world renderers, drawn in the order they are listed: a renderer on
// a later layer is drawn over one on an earlier layer, whatever their orders in layer. "Default"
// is always there; the game lists its own layers around it.
class SortingLayer {
public:
    SortingLayer() = delete;

    static constexpr const char* DEFAULT = "Default";

    // The layers from bottom to top; must hold "Default" (added at the bottom otherwise).
    static void Define(std::vector<std::string> names);
    // The layer's place from the bottom; "Default"'s place for an unknown name (logged once).
    static int ValueOf(std::string_view name);
    static const std::vector<std::string>& Names();
};

} // namespace engine
