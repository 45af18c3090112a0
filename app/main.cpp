/*
 * Brings the game up in a fixed order: platform, engine built on it, scenes registered, first
 * scene requested by name, then the loop, whose result is the exit code; a platform that is not
 * ready ends with 1.
 */
#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/sdk/LeaderboardScreen.h"
#include "scenes/GameScenes.h"
#include "scenes/preload/GameSounds.h"

int main(int /*argc*/, char** /*argv*/) {
    engine::SdlPlatform platform;
    if (!platform.IsReady()) {
        engine::Log::Error("Critter Crane could not open its window");
        return 1;
    }
    engine::Engine engine(platform);
    engine::sdk::InstallSystemScreens();
    game::GameScenes::RegisterAll();
    game::GameSounds::Load();
    engine::SceneManager::LoadScene(game::SceneNames::Logo);
    return engine.Run();
}
