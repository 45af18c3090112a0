// The cost of one whole headless frame of the real game (input, fixed steps with physics,
// updates, routines, interface layout; nothing drawn) in three places: the lobby, play above a
// tower of 30 animals, and the collapse of those 30 animals as rigid bodies after a miss.
#include <chrono>
#include <cstdio>
#include <memory>

#include <benchmark/benchmark.h>

#include "core/GameProgressData.h"
#include "engine/object/ObjectRegistry.h"
#include "game/GameManager.h"
#include "support/HeadlessGame.h"

namespace {

constexpr int TOWER = game::GameManager::MAX_STACKED_ANIMALS;

std::unique_ptr<bench::HeadlessGame> BootedGame() {
    auto game = std::make_unique<bench::HeadlessGame>();
    if (!game->Driver->BootToLobby(false)) return nullptr;
    game->Driver->SkipTutorial();
    game->Driver->Tick(10);
    return game;
}

void BM_FrameLobby(benchmark::State& state) {
    auto game = BootedGame();
    if (!game) return state.SkipWithError("the start-up did not reach the lobby");
    for (auto _ : state) game->Engine->Tick();
}
BENCHMARK(BM_FrameLobby)->Unit(benchmark::kMicrosecond);

void BM_FramePlayTower30(benchmark::State& state) {
    auto game = BootedGame();
    if (!game) return state.SkipWithError("the start-up did not reach the lobby");
    bench::GameDriver& driver = *game->Driver;
    if (!driver.StartGameDirectly() || !driver.BuildTower(TOWER) || !driver.WaitForSwing())
        return state.SkipWithError("could not build the tower");
    // The crane swings back and forth above the tower for as long as nobody taps.
    for (auto _ : state) game->Engine->Tick();
    state.counters["animals"] = static_cast<double>(driver.Stack().size());
    state.counters["components"] = static_cast<double>(game->Engine->GetObjects().ComponentCount());
}
BENCHMARK(BM_FramePlayTower30)->Unit(benchmark::kMicrosecond);

// Each iteration is one frame of the collapse; when the collapse is over, a new tower is built
// and missed, outside the measured time.
void BM_FrameCollapse30(benchmark::State& state) {
    auto game = BootedGame();
    if (!game) return state.SkipWithError("the start-up did not reach the lobby");
    bench::GameDriver& driver = *game->Driver;
    auto newCollapse = [&] {
        game->Driver->Progress().Energy = 5;
        if (driver.Game().GetAppState() == game::AppState::Game && !driver.ReturnToLobby()) return false;
        return driver.StartGameDirectly() && driver.BuildTower(TOWER) && driver.Miss() &&
               driver.TickUntil([&] { return driver.IsCollapsing(); });
    };
    if (!newCollapse()) return state.SkipWithError("could not set up a collapse");
    double slowest = 0.0;
    long collapses = 1;
    int frameOfCollapse = 0, slowestFrameOfCollapse = 0;
    for (auto _ : state) {
        if (!driver.IsCollapsing()) {
            if (!newCollapse()) return state.SkipWithError("could not set up a collapse");
            ++collapses;
            frameOfCollapse = 0;
        }
        ++frameOfCollapse;
        const auto start = std::chrono::steady_clock::now();
        game->Engine->Tick();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        if (seconds > slowest) {
            slowest = seconds;
            slowestFrameOfCollapse = frameOfCollapse;
        }
    }
    state.counters["slowest_us"] = slowest * 1e6;
    // Which frame of its collapse the slowest one was (1: the first frame with rigid bodies).
    state.counters["slowest_at_frame"] = slowestFrameOfCollapse;
    state.counters["collapses"] = static_cast<double>(collapses);
}
BENCHMARK(BM_FrameCollapse30)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
