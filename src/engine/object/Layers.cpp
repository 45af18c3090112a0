/*
 * Translates between layer numbers and names through a table kept in the current run's services,
 * so names set in one run stay with that run. The engine's own names are filled in when the table
 * is built, and SetUserLayerName changes only the user layers.
 */
#include "engine/object/Layers.h"

#include <array>

#include "engine/EngineServices.h"
#include "engine/RunServices.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

using LayerNames = std::array<std::string, Layers::COUNT>;

LayerNames EngineNames() {
    LayerNames names;
    names[Layers::DEFAULT] = "Default";
    names[Layers::TRANSPARENT_FX] = "TransparentFX";
    names[Layers::IGNORE_RAYCAST] = "Ignore Raycast";
    names[Layers::WATER] = "Water";
    names[Layers::UI] = "UI";
    return names;
}

// The names of one run: the engine's, then the game's user layers.
struct LayerTable {
    LayerNames Names = EngineNames();
};

LayerNames& Names() { return RunServices::Current().Get<LayerTable>().Names; }

} // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    const LayerNames& names = Names();
    for (int layer = 0; layer < COUNT; ++layer)
        if (names[static_cast<size_t>(layer)] == name) return layer;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= COUNT) return {};
    return Names()[static_cast<size_t>(layer)];
}

bool Layers::SetUserLayerName(int layer, std::string name) {
    if (layer < FIRST_USER_LAYER || layer >= COUNT) {
        Log::Warning("Layers: layer " + std::to_string(layer) + " is not a user layer (8 to 31)");
        return false;
    }
    const int holder = NameToLayer(name);
    // A layer may be given its own name again. An empty name finds no holder, so it clears the
    // layer's name.
    if (holder >= 0 && holder != layer) {
        Log::Warning("Layers: the name '" + name + "' is taken by layer " + std::to_string(holder));
        return false;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

namespace services {
// Creates the table that Names() fetches.
void MakeLayers(RunServices& services) { services.Make<LayerTable>(); }
} // namespace services

} // namespace engine
