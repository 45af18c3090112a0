/*
 * Keeps the layer names in the current RunServices, where MakeSortingLayers puts them, and turns a
 * name into its index, which is its place from the bottom.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <set>

#include "engine/EngineServices.h"
#include "engine/RunServices.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
struct LayerState {
    std::vector<std::string> Names{SortingLayer::DEFAULT};
    std::set<std::string, std::less<>> Warned;
};
LayerState& State() { return RunServices::Current().Get<LayerState>(); }
} // namespace

void SortingLayer::Define(std::vector<std::string> names) {
    // ValueOf relies on this: its fallback looks up DEFAULT by calling itself, which would never
    // end if the list lacked it.
    if (std::find(names.begin(), names.end(), DEFAULT) == names.end()) names.insert(names.begin(), DEFAULT);
    State().Names = std::move(names);
}

int SortingLayer::ValueOf(std::string_view name) {
    const auto& names = State().Names;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    // The insert succeeds only for a name not seen before, so a renderer asking repeatedly logs
    // once.
    if (State().Warned.insert(std::string(name)).second)
        Log::Warning("Sorting layer '" + std::string(name) + "' is not defined; drawn on Default");
    return ValueOf(DEFAULT);
}

const std::vector<std::string>& SortingLayer::Names() { return State().Names; }

namespace services {
void MakeSortingLayers(RunServices& services) { services.Make<LayerState>(); }
} // namespace services

} // namespace engine
