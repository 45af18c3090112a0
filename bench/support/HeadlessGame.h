#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/GamesService.h"
#include "engine/sdk/RewardedAds.h"
#include "engine/system/Application.h"
#include "engine/time/DateTime.h"
#include "scenes/GameScenes.h"
#include "support/GameDriver.h"
#include "support/FakeWallClock.h"

namespace bench {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    // An existing folder is used as it is and left in place.
    explicit TempFolder(std::string existing) : _path(std::move(existing)), _owned(false) {}
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "critter-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
        _path = pattern;
    }
    ~TempFolder() {
        if (!_owned) return;
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
    bool _owned = true;
};

// The whole game on the headless platform at 720 x 1280 and 60 frames a second: a fresh save
// folder, a wall clock that moves only when told, seeded randomness, and the scenes registered.
// Nothing is drawn; a frame still lays out the interface. Given a folder, the game keeps its files
// there instead (a second run over the first one's saves).
class HeadlessGame {
public:
    explicit HeadlessGame(unsigned seed = 1234, const std::string& folder = {})
        : _folder(folder.empty() ? TempFolder() : TempFolder(folder)) {
        engine::Log::SetConsoleEnabled(false);
        engine::Random::Seed(seed);
        engine::ScreenInfo screen;
        screen.Width = 720;
        screen.Height = 1280;
        screen.SafeArea = engine::ScreenRect{0.0f, 0.0f, 720.0f, 1280.0f};
        Platform.SetScreen(screen);
        Engine = std::make_unique<engine::Engine>(Platform);
        engine::Application::SetPersistentDataPath(_folder.Path());
        game::GameScenes::RegisterAll();
        Driver = std::make_unique<GameDriver>(
            *Engine, GameDriver::Input{[this](glm::vec2 p, bool down) {
                                           if (down) Platform.PressMouse(p);
                                           else Platform.ReleaseMouse(p);
                                       },
                                       [this] { Platform.PressBack(); }});
    }
    ~HeadlessGame() {
        Driver.reset();
        // The engine's end stops the outside services' threads.
        Engine.reset();
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    const std::string& Folder() const { return _folder.Path(); }

private:
    TempFolder _folder;

public:
    testing_support::FakeWallClock Clock;
    engine::HeadlessPlatform Platform{1.0f / 60.0f};
    std::unique_ptr<engine::Engine> Engine;
    std::unique_ptr<GameDriver> Driver;
};

} // namespace bench
