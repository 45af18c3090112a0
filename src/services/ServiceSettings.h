#pragma once

#include <string>

namespace game {

// The identifiers of the build at the outside services, from the text resource "services".
// An empty ad identifier switches off the step that needs it.
struct ServiceSettings {
    std::string AdApplicationId;
    std::string AdRewardedUnitId;
    std::string LeaderboardId;

    // Read once per run (an engine's life); a missing or unreadable resource gives empty
    // identifiers (logged).
    static const ServiceSettings& Current();
    // Sets the identifiers for the rest of the run instead of the resource's, as a build for
    // another store or a test bench does.
    static void Set(const ServiceSettings& settings);
};

} // namespace game
