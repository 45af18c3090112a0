#pragma once

// The steps a window test takes through the desktop game: frames, mouse clicks on interface
// elements (screen points with the origin bottom left, as the interface has them), Escape, and
// the wait until the lobby takes taps. Fixtures of tests that play in a real window inherit it
// beside their gtest base and set `engine`.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <SDL.h>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "core/CoreManager.h"
#include "engine/Engine.h"
#include "engine/gui/RectTransform.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "ui/GuiInitialLoading.h"
#include "ui/PanelLobbyMain.h"

namespace testing_support {

class WindowGameSteps {
protected:
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Tick();
    }
    bool TickUntil(const std::function<bool()>& condition, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            engine->Tick();
        }
        ADD_FAILURE() << "watchdog: condition not reached in " << maxFrames << " frames";
        return false;
    }
    // Until the start-up has finished, the lobby shows and the loading panel that fades out over
    // it (taking every tap meanwhile) has gone.
    bool TickUntilLobbyTakesTaps() {
        return TickUntil([] {
            auto* core = game::CoreManager::Instance();
            auto* lobby = engine::FindObjectOfType<game::PanelLobbyMain>();
            auto* loading = engine::FindObjectOfType<game::GuiInitialLoading>();
            engine::GameObject* panel = loading ? loading->GetGameObject().FindChild("Panel") : nullptr;
            return core && !core->IsLoadingProcess() && lobby && lobby->GetGameObject().ActiveInHierarchy() &&
                   (!panel || !panel->ActiveSelf());
        });
    }

    // Lets the screen settle (window pop-ins take 0.2 s), then asks the render pass for the next
    // frame as frames/<name>.png.
    void Shoot(const std::string& name) {
        Tick(20);
        pendingShot = (frames / (name + ".png")).string();
        const std::string path = pendingShot;
        Tick(2);
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }

    // The next frame, as it is, without waiting for the screen to settle.
    void ShootNow(const std::string& name) {
        pendingShot = (frames / (name + ".png")).string();
        const std::string path = pendingShot;
        Tick(1);
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }

    static void Push(Uint32 type, glm::vec2 screen) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(screen.x);
        event.button.y = engine::Screen::Height() - 1 - static_cast<int>(screen.y);
        SDL_PushEvent(&event);
    }
    // The mouse moves there, goes down in one frame and up in the next.
    void ClickAt(glm::vec2 screen) {
        SDL_Event move{};
        move.type = SDL_MOUSEMOTION;
        move.motion.x = static_cast<int>(screen.x);
        move.motion.y = engine::Screen::Height() - 1 - static_cast<int>(screen.y);
        SDL_PushEvent(&move);
        Push(SDL_MOUSEBUTTONDOWN, screen);
        Tick();
        Push(SDL_MOUSEBUTTONUP, screen);
        Tick();
    }
    // The mouse wheel turns by `notches` (positive: up) with the pointer over `screen`.
    void Wheel(glm::vec2 screen, float notches) {
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        wheel.wheel.y = static_cast<Sint32>(notches);
        wheel.wheel.preciseY = notches;
        wheel.wheel.mouseX = static_cast<int>(screen.x);
        wheel.wheel.mouseY = engine::Screen::Height() - 1 - static_cast<int>(screen.y);
        SDL_PushEvent(&wheel);
        Tick();
    }
    static glm::vec2 CentreOf(engine::GameObject& element) {
        const auto corners = engine::EnsureRectTransform(element).GetWorldCorners();
        return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    }
    void Click(engine::GameObject& root, const std::string& path) {
        engine::GameObject* element = root.FindChild(path);
        ASSERT_NE(element, nullptr) << path;
        ClickAt(CentreOf(*element));
    }
    void Click(engine::Component& of, const std::string& path) { Click(of.GetGameObject(), path); }
    void Escape() {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_ESCAPE;
        key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        SDL_PushEvent(&key);
        Tick(2);
    }

    std::unique_ptr<engine::Engine> engine;
    std::filesystem::path frames;
    std::string pendingShot;
};

} // namespace testing_support
