// What a frame costs the whole process while the game runs in its window at its own pace, as the
// player runs it: the CPU time of every thread (the renderer's helpers among them) over the
// frames shown, with the main thread's share, and how steady the frames came.
//
//   FrameCpuRun lobby SECONDS [SCRIPT]   the lobby, standing
//   FrameCpuRun play SECONDS [SCRIPT]    the crane swinging above a tower of 30 animals
//   FrameCpuRun games SECONDS            games played one after another: landings, misses, the
//                                        collapse, the result window and back to a new game
//
// The frames up to the measured scene follow one another at once; the measured ones are paced by
// the window (60 a second). SCRIPT, when given, receives the measured frame as a frame script for
// the bare SDL program. The renderer is the game's choice, or CRITTER_RENDERER's. Run it under a
// virtual X server; prints key=value lines for scripts/bench.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/TextImage.h"
#include "engine/render/Picture.h"
#include "game/GameManager.h"
#include "support/FrameScript.h"
#include "support/GameDriver.h"
#include "support/SdlGame.h"

namespace {

using Clock = std::chrono::steady_clock;

int Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s lobby|play|games SECONDS [SCRIPT]\n", argv[0]);
        return 2;
    }
    const std::string scene = argv[1];
    const double seconds = std::atof(argv[2]);
    const char* script = argc > 3 ? argv[3] : nullptr;
    if (scene != "lobby" && scene != "play" && scene != "games") return Fail("the scene is lobby, play or games");

    bench::SdlGame game;
    if (!game.IsReady()) return Fail("no SDL window (run under Xvfb)");
    bench::GameDriver& driver = *game.Driver;
    if (!driver.BootToLobby(false)) return Fail("the start-up did not reach the lobby");
    driver.SkipTutorial();
    if (scene == "play") {
        game.Platform.Painting = false;
        if (!driver.StartGameDirectly() || !driver.BuildTower(game::GameManager::MAX_STACKED_ANIMALS) ||
            !driver.WaitForSwing())
            return Fail("could not build the tower");
        game.Platform.Painting = true;
    }
    // Every picture of the scene rasterised and uploaded before the measurement.
    driver.Tick(60);
    if (script && bench::WriteFrameScript(*game.Engine, script) < 0) return Fail("could not write the frame script");

    std::vector<float> frames;
    frames.reserve(static_cast<size_t>(seconds * 70.0) + 16);
    game.Platform.RealTime = true;
    // A slow frame is told on stderr with what the main thread spent on it and where the game
    // was, to tell our own work from a wait for the machine.
    double lastMain = bench::MainThreadCpuSeconds();
    game.Platform.OnFrame = [&](float frame) {
        const double mainNow = bench::MainThreadCpuSeconds();
        if (frame > 0.025f && !frames.empty())
            std::fprintf(stderr,
                         "slow frame %zu: %.1f ms, main thread %.1f ms, app state %d, game state %d, pictures "
                         "rasterised %lld, texts %lld\n",
                         frames.size(), frame * 1e3, (mainNow - lastMain) * 1e3,
                         static_cast<int>(driver.Game().GetAppState()), static_cast<int>(driver.Game().GameState()),
                         static_cast<long long>(engine::Picture::TotalRasterCount()),
                         static_cast<long long>(engine::TextImage::TotalRebuildCount()));
        lastMain = mainNow;
        frames.push_back(frame);
    };
    // The first paced frame starts the window's clock; it is not counted.
    driver.Tick();
    frames.clear();
    const double processStart = bench::ProcessCpuSeconds(), mainStart = bench::MainThreadCpuSeconds();
    const Clock::time_point start = Clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    int landed = 0, games = 0;
    if (scene == "games") {
        // Landings up to a tower of 12, then a miss and its collapse, then the next game.
        while (elapsed() < seconds) {
            if (!driver.StartGameDirectly()) return Fail("no game started");
            ++games;
            while (elapsed() < seconds && driver.Game().GameState() != game::GameState::GameOver) {
                if (driver.Game().StackedAnimalCount() < 12) {
                    if (driver.Land()) ++landed;
                } else {
                    driver.Miss();
                }
            }
            if (driver.Game().GameState() == game::GameState::GameOver && !driver.ReturnToLobby())
                return Fail("the game did not go back to the lobby");
        }
    } else {
        driver.TickUntil([&] { return elapsed() >= seconds; }, 1 << 30);
    }
    const double wall = elapsed();
    const double process = bench::ProcessCpuSeconds() - processStart, main = bench::MainThreadCpuSeconds() - mainStart;
    game.Platform.OnFrame = nullptr;
    if (frames.empty()) return Fail("no frames");

    const double count = static_cast<double>(frames.size());
    const float slowest = *std::max_element(frames.begin(), frames.end());
    const auto over = std::count_if(frames.begin(), frames.end(), [](float f) { return f > 0.025f; });
    std::printf("renderer=%s\nscene=%s\n", game.Window.RendererName().c_str(), scene.c_str());
    std::printf("frames=%zu\nseconds=%.1f\nfps=%.1f\n", frames.size(), wall, count / wall);
    std::printf("cpu_per_frame_ms=%.2f\nmain_cpu_per_frame_ms=%.2f\n", process / count * 1e3, main / count * 1e3);
    std::printf("slowest_frame_ms=%.1f\nframes_over_25ms=%ld\n", slowest * 1e3, static_cast<long>(over));
    if (scene == "games") std::printf("games=%d\nlandings=%d\n", games, landed);
    return 0;
}
