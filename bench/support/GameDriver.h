#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace game {
class AnimalForStack;
class GameManager;
class GameProgressData;
} // namespace game

namespace bench {

// Plays the real game the way a player would, through whatever delivers input: the headless
// platform's scripted events or SDL events pushed into the queue. Used by the benchmarks, the
// memory run and the soak; every wait is bounded by a frame budget, so a stuck game shows as a
// false return instead of a hang.
class GameDriver {
public:
    struct Input {
        // The mouse goes down (true) or up (false) at a screen point, origin at the bottom left.
        std::function<void(glm::vec2, bool)> Mouse;
        std::function<void()> Back;
    };

    GameDriver(engine::Engine& engine, Input input);

    void Tick(int frames = 1);
    // Ticks until the condition holds; false when the budget ran out first.
    bool TickUntil(const std::function<bool()>& condition, int maxFrames = 3000);

    // The start-up from the logo (or from the loading scene) into the lobby of the play scene.
    bool BootToLobby(bool fromLogo, int maxFrames = 3000);
    static bool IsInLobby();

    game::GameManager& Game() const;
    game::GameProgressData& Progress() const;
    void SkipTutorial() const;

    // A press and release; the press is read in the next frame.
    void Tap(glm::vec2 screenPoint);
    void TapCentre();
    void PressBack();
    // A click in the middle of an interface element.
    void Click(engine::GameObject& element);

    // A game started as the lobby's start button would, without spending energy.
    bool StartGameDirectly();
    bool WaitForSwing(int maxFrames = 3000);
    bool IsSwinging() const;
    // Drops onto the top animal and waits for the landing to be booked.
    bool Land();
    // Drops well beside the tower and waits for the game over.
    bool Miss();
    // After a game over: waits for its sequence, closes its windows with the back key and goes
    // back to the lobby.
    bool ReturnToLobby();
    static bool IsAnyWindowOpen();
    // Lands until the stack holds `count` animals (the base one among them).
    bool BuildTower(int count);
    // Whether the stacked animals fall as rigid bodies (the collapse after a miss).
    bool IsCollapsing() const;
    std::vector<game::AnimalForStack*> Stack() const;

    static glm::vec2 ScreenCentre();

private:
    float NextCraneX() const;
    bool DropAt(float offsetInWidths, float toleranceInWidths);

    engine::Engine& _engine;
    Input _input;
};

// Resident memory of the process now and at its peak, in kilobytes.
long CurrentRssKb();
long PeakRssKb();
// CPU time of the whole process (every thread) since it started, in seconds.
double ProcessCpuSeconds();
// CPU time of the calling thread since it started (for the main thread: since the process did),
// without the helper threads of a driver, such as a software renderer's.
double MainThreadCpuSeconds();

} // namespace bench
