#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/SdlPlatform.h"
#include "support/GameDriver.h"
#include "support/HeadlessGame.h"
#include "support/FakeWallClock.h"

namespace bench {

// The SDL window and renderer of the game, at a fixed frame time: frames follow one another
// without waiting for the clock, and input is scripted, so that a run through the game takes as
// long as its work. Painting can be switched off while a scene is set up. In real time the window
// paces the frames as it does for the player, and each frame's length is told to OnFrame.
class SdlBenchPlatform : public engine::Platform {
public:
    explicit SdlBenchPlatform(engine::SdlPlatform& window) : _window(window) {}

    void PollEvents(std::vector<engine::InputEvent>& events) override {
        _window.PollEvents(events);
        events.insert(events.end(), _queued.begin(), _queued.end());
        _queued.clear();
    }
    float NextFrameTime(int targetFrameRate) override {
        if (!RealTime) return 1.0f / 60.0f;
        const float seconds = _window.NextFrameTime(targetFrameRate);
        if (OnFrame) OnFrame(seconds);
        return seconds;
    }
    bool TouchSupported() const override { return false; }
    engine::ScreenInfo Screen() const override { return _window.Screen(); }
    engine::Painter* GetPainter() override { return Painting ? _window.GetPainter() : nullptr; }
    void Present() override { _window.Present(); }

    void Queue(engine::InputEvent event) { _queued.push_back(event); }

    bool Painting = true;
    bool RealTime = false;
    std::function<void(float)> OnFrame;

private:
    engine::SdlPlatform& _window;
    std::vector<engine::InputEvent> _queued;
};

// The whole game in a 720 x 1280 SDL window without vsync, in a fresh save folder.
class SdlGame {
public:
    SdlGame() : Window(Settings()), Platform(Window) {
        engine::Log::SetConsoleEnabled(false);
        if (!Window.IsReady()) return;
        engine::Random::Seed(1234);
        Engine = std::make_unique<engine::Engine>(Platform);
        // The window set its own data folder; the measurement keeps the player's untouched.
        engine::Application::SetPersistentDataPath(_folder.Path());
        game::GameScenes::RegisterAll();
        Driver = std::make_unique<GameDriver>(
            *Engine, GameDriver::Input{[this](glm::vec2 p, bool down) {
                                           engine::InputEvent e;
                                           e.Type = down ? engine::InputEventType::MouseDown
                                                         : engine::InputEventType::MouseUp;
                                           e.Position = p;
                                           Platform.Queue(e);
                                       },
                                       [this] {
                                           engine::InputEvent e;
                                           e.Type = engine::InputEventType::BackKey;
                                           Platform.Queue(e);
                                       }});
    }
    ~SdlGame() {
        Driver.reset();
        // The engine's end stops the outside services' threads.
        Engine.reset();
    }
    SdlGame(const SdlGame&) = delete;
    SdlGame& operator=(const SdlGame&) = delete;

    bool IsReady() const { return Engine != nullptr; }

    static engine::SdlWindowSettings Settings() {
        engine::SdlWindowSettings settings;
        settings.Width = 720;
        settings.Height = 1280;
        settings.VSync = false;
        return settings;
    }

private:
    TempFolder _folder;

public:
    testing_support::FakeWallClock Clock;
    engine::SdlPlatform Window;
    SdlBenchPlatform Platform;
    std::unique_ptr<engine::Engine> Engine;
    std::unique_ptr<GameDriver> Driver;
};

} // namespace bench
