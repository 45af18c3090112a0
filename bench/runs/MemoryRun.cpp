// Peak memory of a whole run of the game in its SDL window (under Xvfb): from the process's start
// to the lobby, and on through one game (a tower of ten, a miss, the result and back to the
// lobby). Set beside the bare SDL program's peak (bare_sdl), which draws a frame of play from the
// same pictures and texts, by scripts/bench.
//
//   MemoryRun [--headless]
//
// Prints key=value lines.
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/object/SceneManager.h"
#include "engine/sdk/LeaderboardScreen.h"
#include "scenes/GameScenes.h"
#include "scenes/preload/GameSounds.h"
#include "support/GameDriver.h"
#include "support/HeadlessGame.h"
#include "support/SdlGame.h"

namespace {

bool PlayOneGame(bench::GameDriver& driver) {
    return driver.StartGameDirectly() && driver.BuildTower(10) && driver.Miss() && driver.ReturnToLobby();
}

} // namespace

int main(int argc, char** argv) {
    const bool headless = argc > 1 && std::strcmp(argv[1], "--headless") == 0;
    std::unique_ptr<bench::HeadlessGame> quiet;
    std::unique_ptr<bench::SdlGame> window;
    bench::GameDriver* driver = nullptr;
    if (headless) {
        quiet = std::make_unique<bench::HeadlessGame>();
        driver = quiet->Driver.get();
    } else {
        window = std::make_unique<bench::SdlGame>();
        if (!window->IsReady()) {
            std::fprintf(stderr, "no SDL window (run under Xvfb)\n");
            return 1;
        }
        driver = window->Driver.get();
    }
    // As the game's own main does.
    engine::sdk::InstallSystemScreens();
    game::GameSounds::Load();
    if (!driver->BootToLobby(true)) {
        std::fprintf(stderr, "the start-up did not reach the lobby\n");
        return 1;
    }
    driver->Tick(30);
    const long lobbyPeak = bench::PeakRssKb();
    driver->SkipTutorial();
    if (!PlayOneGame(*driver)) {
        std::fprintf(stderr, "the game could not be played through\n");
        return 1;
    }
    driver->Tick(30);
    std::printf("mode=%s\n", headless ? "headless" : "window");
    std::printf("peak_rss_lobby_kb=%ld\n", lobbyPeak);
    std::printf("peak_rss_game_kb=%ld\n", bench::PeakRssKb());
    std::printf("rss_end_kb=%ld\n", bench::CurrentRssKb());
    return 0;
}
