#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "TestWindowSettings.h"

#include "core/CoreManager.h"
#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "engine/audio/AudioPackage.h"
#include "engine/gamedata/GameDataStore.h"
#include "engine/io/TempFolder.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/system/Application.h"
#include "game/AnimalForStack.h"
#include "game/GameBackground.h"
#include "game/GameBg.h"
#include "game/GameManager.h"
#include "game/Machine.h"
#include "scenes/GameScenes.h"
#include "scenes/preload/GameSounds.h"

namespace {

using game::GameManager;
using CraneState = game::GameManager::CraneState;

// The frames are kept for a person to look at: in $CRITTER_FRAMES_DIR when set, else in
// window_frames/ of the test's working folder, beside the other window tests' frames.
std::string FramesFolder() {
    const char* dir = std::getenv("CRITTER_FRAMES_DIR");
    std::filesystem::path path = dir ? dir : (std::filesystem::current_path() / "window_frames");
    std::filesystem::create_directories(path);
    return path.string();
}

// What the game plays goes through SDL's disk driver into this file (44.1 kHz, 16-bit stereo),
// so the test can hear it and a person can play it back.
std::string AudioFile() { return FramesFolder() + "/game_audio.raw"; }

// The loudest sample of the recording from a byte offset on.
int PeakFrom(std::uintmax_t offset) {
    std::ifstream in(AudioFile(), std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset & ~std::uintmax_t{3}));
    std::vector<int16_t> samples(4096);
    int peak = 0;
    while (in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2)) ||
           in.gcount() > 0) {
        const auto count = static_cast<size_t>(in.gcount()) / 2;
        for (size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    return peak;
}

class GameWindow : public ::testing::Test {
protected:
    static engine::SdlWindowSettings Settings() {
        // Set before the platform opens its audio device.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", AudioFile().c_str(), 1);
        return testing_support::TestWindowSettings();
    }

    ~GameWindow() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    bool TickUntil(const std::function<bool()>& condition, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            const uint64_t before = SDL_GetPerformanceCounter();
            engine->Tick();
            const double ms = 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - before) /
                              static_cast<double>(SDL_GetPerformanceFrequency());
            _frames += 1;
            _totalMs += ms;
            if (ms > _worstMs) _worstMs = ms;
            if (ms > 20.0) _slowFrames += 1;
        }
        ADD_FAILURE() << "watchdog: condition not reached in " << maxFrames << " frames";
        return false;
    }

    GameManager& Game() { return *GameManager::Instance(); }
    bool IsSwinging() {
        const auto state = Game().GetCraneState();
        return state == CraneState::MoveLeft || state == CraneState::MoveRight;
    }
    float CraneX() { return Game().AnimalMachine()->GetTransform().Position().x; }
    float TopX() { return Game().GetTopFixedAnimal()->GetTransform().Position().x; }

    // A click in the middle of the window, as the mouse makes it.
    void Click() {
        SDL_Event press{};
        press.type = SDL_MOUSEBUTTONDOWN;
        press.button.button = SDL_BUTTON_LEFT;
        press.button.x = engine::Screen::Width() / 2;
        press.button.y = engine::Screen::Height() / 2;
        SDL_PushEvent(&press);
        engine->Tick();
        SDL_Event release = press;
        release.type = SDL_MOUSEBUTTONUP;
        SDL_PushEvent(&release);
        engine->Tick();
    }

    // Clicks when the crane is over the top animal (within the offset), or well beside it.
    void DropWhen(const std::function<bool(float distance)>& near) {
        TickUntil([&] { return IsSwinging() && near(std::fabs(CraneX() - TopX()) / Game().AnimalSize().x); });
        Click();
    }

    void StartEngine() {
        engine = std::make_unique<engine::Engine>(platform);
        engine::Application::SetPersistentDataPath(folder.Path());
        game::GameScenes::RegisterAll();
        game::GameSounds::Load();
        // One pass for the whole run writes the frame asked for, after everything is drawn.
        engine->AddRenderPass([this](engine::Painter&) {
            if (_framePath.empty()) return;
            _frameSaved = platform.SaveFrame(_framePath);
            _framePath.clear();
        });
    }

    void SaveFrame(const std::string& name) {
        const std::string path = FramesFolder() + "/" + name + ".png";
        _framePath = path;
        _frameSaved = false;
        engine->Tick();
        EXPECT_TRUE(_frameSaved) << path;
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }

    int _frames = 0, _slowFrames = 0;
    double _totalMs = 0.0, _worstMs = 0.0;
    std::string _framePath;
    bool _frameSaved = false;

    testing_support::TempFolder folder;
    engine::SdlPlatform platform{Settings()};
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(GameWindow, PlaysAGameAndItsCollapse) {
    ASSERT_TRUE(platform.IsReady());
    StartEngine();
    ASSERT_NE(engine::AudioPackage::Backend(), nullptr) << "the disk audio driver opened";
    engine::SceneManager::LoadScene(game::SceneNames::Loading);
    ASSERT_TRUE(TickUntil([] {
        auto* core = game::CoreManager::Instance();
        return core && !core->IsLoadingProcess() && GameManager::Instance() &&
               GameManager::Instance()->GetAppState() == game::AppState::Lobby;
    }));
    for (int i = 0; i < 30; ++i) engine->Tick();
    SaveFrame("01_lobby");

    game::CoreManager::Instance()->GameProgressData().SetCompleteTutorial(1, true);
    Game().SetAppState(game::AppState::Game);
    ASSERT_TRUE(TickUntil([&] { return IsSwinging(); }));
    SaveFrame("02_game_start");

    // A tower of animals, some a little off-centre so the poses show.
    for (int i = 0; i < 15; ++i) {
        const int before = Game().StackedAnimalCount();
        const float offset = (i % 4 == 3) ? 0.5f : 0.0f;
        DropWhen([&](float distance) { return offset == 0.0f ? distance < 0.12f : std::fabs(distance - offset) < 0.06f; });
        if (i == 4) {
            for (int f = 0; f < 8; ++f) engine->Tick();
            SaveFrame("03_falling");
        }
        ASSERT_TRUE(TickUntil([&] {
            return Game().StackedAnimalCount() == before + 1 || Game().GameState() == game::GameState::GameOver;
        }));
        ASSERT_EQ(Game().GameState(), game::GameState::Playing) << "landing " << i;
        if (i == 5) {
            for (int f = 0; f < 6; ++f) engine->Tick();
            SaveFrame("04_landing");
        }
    }
    ASSERT_TRUE(TickUntil([&] { return Game().CurrentCameraHeight() == Game().TargetCameraHeight() && IsSwinging(); }));
    EXPECT_GT(Game().CurrentCameraHeight(), 6.0f) << "the view rose with the tower";
    SaveFrame("05_tower_high");
    const auto bg = game::GameBg::Instance()->Background()->CurrentSetBg();
    EXPECT_NE(bg[0], 0) << "the scenery changed with the height";

    // A miss: the tower falls apart, with a scream and a crash once the music has stopped.
    DropWhen([](float distance) { return distance > 1.5f; });
    ASSERT_TRUE(TickUntil([&] { return Game().GameState() == game::GameState::GameOver; }));
    // A tenth of a second on, the music's last buffer has gone out.
    const std::uintmax_t missAt = std::filesystem::file_size(AudioFile()) + 44100 * 4 / 10;
    for (int f = 0; f < 40; ++f) engine->Tick();
    SaveFrame("06_collapse");
    for (int f = 0; f < 30; ++f) engine->Tick();
    SaveFrame("06b_collapse_later");
    const auto& played = engine::AudioPackage::PlayedSounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "SFX_Scream"), played.end());
    EXPECT_NE(std::find(played.begin(), played.end(), "SFX_Crash"), played.end());
    EXPECT_GT(PeakFrom(missAt), 3000) << "the collapse is heard";
    ASSERT_TRUE(TickUntil([&] { return !Game().IsGameOverProcessing(); }));
    for (int f = 0; f < 20; ++f) engine->Tick();
    SaveFrame("07_result");
    std::printf("frames %d, mean %.2f ms, worst %.2f ms, over 20 ms: %d\n", _frames, _totalMs / _frames, _worstMs,
                _slowFrames);
}

} // namespace
