#pragma once

#include <string>

namespace game {

// The identifiers of the build at the outside services, from the text resource "services".
// An empty ad identifier switches off the step that needs it.
struct ServiceSettings {
    std::string AdApplicationId;
    std::string AdRewardedUnitId;
    std::string LeaderboardId;

    // Read once per run; a missing or unreadable resource gives empty identifiers (logged).
    static const ServiceSettings& Current();
    // Tests: replaces the identifiers for the rest of the run, or rereads them when reset.
    static void OverrideForTests(const ServiceSettings& settings);
    static void ResetForTests();
};

} // namespace game
