#pragma once

namespace engine {
class RunServices;
}

// The engine's own run-wide services. The Engine makes them at its start in the order below
// (a later one may use an earlier one while it is made or freed) and frees them in reverse order
// at its end, after the scenes' objects and before the platform lets go of its backends. Each is
// defined beside the service it belongs to.
namespace engine::services {

void MakeApplication(RunServices& services);
void MakeLayers(RunServices& services);
void MakeSortingLayers(RunServices& services);
void MakeSceneCatalogue(RunServices& services);
void MakeObjectTemplates(RunServices& services);
void MakeEventSystemSlot(RunServices& services);
void MakeGameData(RunServices& services);
void MakeLocalization(RunServices& services);
void MakeAudio(RunServices& services);
void MakeTweens(RunServices& services);
void MakeSystemScreens(RunServices& services);
// The outside services' stand-ins come last, so that their threads end first.
void MakeGamesService(RunServices& services);
void MakeRewardedAds(RunServices& services);
void MakeAnalytics(RunServices& services);

// All of the above, in that order.
inline void MakeAll(RunServices& services) {
    MakeApplication(services);
    MakeLayers(services);
    MakeSortingLayers(services);
    MakeSceneCatalogue(services);
    MakeObjectTemplates(services);
    MakeEventSystemSlot(services);
    MakeGameData(services);
    MakeLocalization(services);
    MakeAudio(services);
    MakeTweens(services);
    MakeSystemScreens(services);
    MakeGamesService(services);
    MakeRewardedAds(services);
    MakeAnalytics(services);
}

} // namespace engine::services
