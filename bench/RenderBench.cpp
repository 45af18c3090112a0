// The cost of drawing one frame of play at 720 x 1280 with SDL's renderer: the game above a tower
// of 30 animals, drawn by the engine (layout, collection, ordering and the SDL painter) and by the
// bare SDL program's code from the same pictures and texts, on the same kind of renderer (the one
// the game chose), each in a window of its own. The game stands still while it is drawn, so both draw the same frame.
// Run under a virtual X server (scripts/bench does).
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "bare/BareFrame.h"
#include "engine/render/Painter.h"
#include "support/NullPainter.h"
#include "engine/render/RenderList.h"
#include "game/GameManager.h"
#include "support/FrameScript.h"
#include "support/SdlGame.h"

namespace {

std::string ScriptPath() {
    const char* path = std::getenv("CRITTER_FRAME_SCRIPT");
    return path && *path ? path : "bench-out/play_frame.json";
}

struct PlayScene {
    std::unique_ptr<bench::SdlGame> Game;
    SDL_Window* BareWindow = nullptr;
    SDL_Renderer* BareRenderer = nullptr;
    std::unique_ptr<bare::BareFrame> Bare;
    std::string Error;
    int Draws = 0;

    PlayScene() {
        Game = std::make_unique<bench::SdlGame>();
        if (!Game->IsReady()) {
            Error = "no SDL window (run under Xvfb)";
            return;
        }
        bench::GameDriver& driver = *Game->Driver;
        Game->Platform.Painting = false;
        if (!driver.BootToLobby(false)) {
            Error = "the start-up did not reach the lobby";
            return;
        }
        driver.SkipTutorial();
        if (!driver.StartGameDirectly() || !driver.BuildTower(game::GameManager::MAX_STACKED_ANIMALS) ||
            !driver.WaitForSwing()) {
            Error = "could not build the tower";
            return;
        }
        // Some painted frames first, so that every picture is rasterised and uploaded.
        Game->Platform.Painting = true;
        driver.Tick(30);
        Draws = bench::WriteFrameScript(*Game->Engine, ScriptPath());
        if (Draws < 0) {
            Error = "could not write " + ScriptPath();
            return;
        }
        if (TTF_WasInit() == 0) TTF_Init();
        BareWindow = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280, 0);
        // The bare program draws with the kind of renderer the game chose.
        const Uint32 kind = Game->Window.SoftwareRenderer() ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
        BareRenderer = BareWindow ? SDL_CreateRenderer(BareWindow, -1, kind) : nullptr;
        if (BareWindow && !BareRenderer) BareRenderer = SDL_CreateRenderer(BareWindow, -1, SDL_RENDERER_SOFTWARE);
        Bare = std::make_unique<bare::BareFrame>(BareRenderer);
        if (!BareRenderer || !Bare->Load(ScriptPath())) {
            Error = "bare frame: " + Bare->Error;
            return;
        }
        if (const char* shots = std::getenv("CRITTER_BENCH_SHOTS"); shots && *shots) SaveShots(shots);
    }

    // Both pictures of the frame, to look at side by side: they should be the same.
    void SaveShots(const std::string& folder) {
        engine::Engine& engine = *Game->Engine;
        engine::Painter& painter = *Game->Platform.GetPainter();
        engine.Drawing().Prepare();
        engine.Drawing().Render(painter, engine.ClearColor);
        painter.SavePng(folder + "/engine_frame.png");
        Game->Platform.Present();
        Bare->Draw();
        std::vector<uint8_t> pixels(static_cast<size_t>(Bare->Width()) * Bare->Height() * 4);
        if (SDL_RenderReadPixels(BareRenderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), Bare->Width() * 4) == 0) {
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), Bare->Width(), Bare->Height(), 32,
                                                                      Bare->Width() * 4, SDL_PIXELFORMAT_ABGR8888);
            if (surface) {
                IMG_SavePNG(surface, (folder + "/bare_frame.png").c_str());
                SDL_FreeSurface(surface);
            }
        }
        SDL_RenderPresent(BareRenderer);
    }
    ~PlayScene() {
        Bare.reset();
        if (BareRenderer) SDL_DestroyRenderer(BareRenderer);
        if (BareWindow) SDL_DestroyWindow(BareWindow);
    }

    static PlayScene& Get() {
        static PlayScene scene;
        return scene;
    }
};

std::string RendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return "?";
    return info.name;
}

void BM_RenderPlayFrameEngine(benchmark::State& state) {
    PlayScene& scene = PlayScene::Get();
    if (!scene.Error.empty()) return state.SkipWithError(scene.Error.c_str());
    engine::Engine& engine = *scene.Game->Engine;
    engine::Painter& painter = *scene.Game->Platform.GetPainter();
    // What the engine's frame does from its layout pass to the present, and nothing else.
    for (auto _ : state) {
        engine.Drawing().Prepare();
        engine.Drawing().Render(painter, engine.ClearColor);
        scene.Game->Platform.Present();
    }
    state.counters["draws"] = scene.Draws;
    state.SetLabel(RendererName(SDL_GetRenderer(SDL_GetWindowFromID(1))));
}
BENCHMARK(BM_RenderPlayFrameEngine)->Unit(benchmark::kMicrosecond);

using bench_support::NullPainter;

void BM_RenderPlayFrameEngineUnpainted(benchmark::State& state) {
    PlayScene& scene = PlayScene::Get();
    if (!scene.Error.empty()) return state.SkipWithError(scene.Error.c_str());
    engine::Engine& engine = *scene.Game->Engine;
    NullPainter painter;
    for (auto _ : state) {
        engine.Drawing().Prepare();
        engine.Drawing().Render(painter, engine.ClearColor);
    }
}
BENCHMARK(BM_RenderPlayFrameEngineUnpainted)->Unit(benchmark::kMicrosecond);

void BM_RenderPlayFrameBare(benchmark::State& state) {
    PlayScene& scene = PlayScene::Get();
    if (!scene.Error.empty()) return state.SkipWithError(scene.Error.c_str());
    for (auto _ : state) {
        scene.Bare->Draw();
        SDL_RenderPresent(scene.BareRenderer);
    }
    state.counters["draws"] = static_cast<double>(scene.Bare->ItemCount());
    state.SetLabel(RendererName(scene.BareRenderer));
}
BENCHMARK(BM_RenderPlayFrameBare)->Unit(benchmark::kMicrosecond);

} // namespace
