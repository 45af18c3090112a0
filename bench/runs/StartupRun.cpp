// The start-up's CPU work: the CPU time from the process's start to the lobby, with the waits the
// game imposes counted apart (the logo's time on screen, the frames the loading steps wait for).
// Frames follow one another at once at a fixed 1/60 s, so no wall time is spent sleeping; each
// frame's CPU is taken, and the waiting frames are counted at the cost of the run's typical
// frame (the median), which is what a frame costs while the game only waits.
//
//   StartupRun [--window]      headless by default; --window opens the game's SDL window (Xvfb)
//
// Both the whole process's CPU and the main thread's are given: in a window under Xvfb the
// software renderer rasterises on helper threads of its own, which a phone's GPU would do.
// Prints key=value lines for scripts/bench.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "engine/object/SceneManager.h"
#include "engine/render/Picture.h"
#include "engine/sdk/LeaderboardScreen.h"
#include "scenes/preload/GameSounds.h"
#include "support/GameDriver.h"
#include "support/HeadlessGame.h"
#include "support/SdlGame.h"

namespace {

struct Cpu {
    double Process = 0.0;
    double Main = 0.0;
    static Cpu Now() { return {bench::ProcessCpuSeconds(), bench::MainThreadCpuSeconds()}; }
    Cpu operator-(const Cpu& o) const { return {Process - o.Process, Main - o.Main}; }
};

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Print(const char* name, double seconds) { std::printf("%s=%.1f\n", name, seconds * 1e3); }

} // namespace

int main(int argc, char** argv) {
    const bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    const bool trace = std::getenv("CRITTER_STARTUP_TRACE") != nullptr;
    const Cpu atMain = Cpu::Now();
    std::unique_ptr<bench::HeadlessGame> headless;
    std::unique_ptr<bench::SdlGame> sdl;
    engine::Engine* engine = nullptr;
    if (window) {
        sdl = std::make_unique<bench::SdlGame>();
        if (!sdl->IsReady()) {
            std::fprintf(stderr, "no SDL window (run under Xvfb)\n");
            return 1;
        }
        engine = sdl->Engine.get();
    } else {
        headless = std::make_unique<bench::HeadlessGame>();
        engine = headless->Engine.get();
    }
    const Cpu platformReady = Cpu::Now();
    // What the game's main does before its first frame.
    engine::sdk::InstallSystemScreens();
    game::GameSounds::Load();
    engine::SceneManager::LoadScene(game::SceneNames::Logo);
    const Cpu firstFrame = Cpu::Now();

    std::vector<double> process, main;
    Cpu last = firstFrame;
    for (int i = 0; i < 3000 && !bench::GameDriver::IsInLobby(); ++i) {
        engine->Tick();
        const Cpu now = Cpu::Now(), frame = now - last;
        process.push_back(frame.Process);
        main.push_back(frame.Main);
        if (trace)
            std::fprintf(stderr, "frame %zu process_us=%.0f main_us=%.0f rasters=%lld\n", main.size(),
                         frame.Process * 1e6, frame.Main * 1e6,
                         static_cast<long long>(engine::Picture::TotalRasterCount()));
        last = now;
    }
    if (!bench::GameDriver::IsInLobby()) {
        std::fprintf(stderr, "the start-up did not reach the lobby in %zu frames\n", main.size());
        return 1;
    }
    const double frames = static_cast<double>(main.size());
    const double waitsProcess = Median(process) * frames, waitsMain = Median(main) * frames;
    std::printf("mode=%s\n", window ? "window" : "headless");
    std::printf("frames=%zu\n", main.size());
    std::printf("waited_game_s=%.2f\n", frames / 60.0);
    std::printf("pictures_rasterised=%lld\n", static_cast<long long>(engine::Picture::TotalRasterCount()));
    Print("cpu_to_main_ms", atMain.Process);
    Print("cpu_platform_ms", (platformReady - atMain).Process);
    Print("cpu_sounds_and_screens_ms", (firstFrame - platformReady).Process);
    Print("cpu_total_ms", last.Process);
    Print("cpu_waits_ms", waitsProcess);
    Print("cpu_work_ms", last.Process - waitsProcess);
    Print("main_cpu_total_ms", last.Main);
    Print("main_cpu_waits_ms", waitsMain);
    Print("main_cpu_work_ms", last.Main - waitsMain);
    return 0;
}
