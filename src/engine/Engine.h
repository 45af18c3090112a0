#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/gui/PointerDispatcher.h"
#include "engine/input/Input.h"
#include "engine/object/SceneManager.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/RunServices.h"
#include "engine/render/Color.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

class Painter;
class Platform;
class RenderList;

// The frame loop. Tick runs one frame in these phases, in this order (tests rely on it):
//   1. Platform events become input (touches begun, mouse buttons down and up, the back key);
//      pause and resume reach every component (OnApplicationPause); then the engine's pointer
//      dispatcher hands the frame's pointer input to the current event system, which routes it
//      to the topmost element, walking the render list's drawing order backwards. While a
//      screen of an outside service is open (an ad, the leaderboard: engine/sdk/SystemScreen.h)
//      the back key goes to it and the rest of the frame's input is withheld from the game.
//   2. The scene phase: scene loads and unloads in progress advance, and every scene switch
//      asked for since the last one is applied here (see SceneSystem). Objects of a scene that
//      goes are freed in phase 8.
//   3. Fixed steps of 0.02 s of scaled time: none while the time scale is 0, at most 8 a frame
//      (the rest of a long frame is dropped). Each step: FixedUpdate of every active component,
//      then the physics world steps once by 0.02 s, then it delivers that step's contacts to
//      the collision handlers.
//   4. Start of every component that became active since the last frame, then Update of every
//      active component, in creation order.
//   5. Routines waiting for a frame, seconds or a condition resume; delayed calls fire; the
//      main-thread queue runs what was posted before this phase began.
//   6. LateUpdate.
//   7. Rendering, by the render list (engine/render/RenderList.h), with or without a painter:
//      the layout pass (canvas scalers, canvases refitted to the screen or their camera, so that
//      an interface follows a camera moved in LateUpdate in the same frame, content-size
//      fitters, layout groups); then, when the platform paints, clear and the frame's requests
//      in the one drawing order: world renderers through the game camera by sorting layer, order
//      in layer and creation; root canvases by sorting order, each in hierarchy order, later
//      siblings on top; a subtree under a waiting ShowWhenReady is left out until the painter
//      has it ready (without a painter it shows at once). Then the extra render passes in order;
//      present.
//   8. Routines waiting for the end of the frame resume; destroyed objects are freed, and the
//      scenes that went are dropped.
// Every call into game code (component callbacks, hooks, render passes, routines, delayed calls,
// queued work) is guarded: whatever it throws is logged and the frame goes on.
// One engine is current at a time; the game's static facades (Time, Input, SceneManager) use it.
// It owns the run: the run-wide services (engine/RunServices.h) are made when it starts, before
// the platform connects to them and before any object exists, and freed when it ends, after the
// objects and once the platform has let go of them, so a new engine starts a clean run.
class Engine {
public:
    explicit Engine(Platform& platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    // One frame with the platform's frame time.
    void Tick();
    // Runs frames until the application asks to quit (a SIGINT or SIGTERM taken by QuitSignals
    // asks too, at the start of a frame), then tells every active component
    // (OnApplicationQuit); returns the exit code.
    int Run();

    // The run-wide services of this run.
    RunServices& Services() { return _services; }
    PhysicsWorld& Physics() { return *_physics; }
    ObjectRegistry& GetObjects() { return *_objects; }
    SceneSystem& Scenes() { return *_scenes; }
    RoutineScheduler& Routines() { return *_routines; }
    engine::TimeState& TimeState() { return _time; }
    const InputState& GetInput() const { return _input; }
    Platform& GetPlatform() { return _platform; }
    PointerDispatcher& Pointers() { return _pointers; }

    // The hook drawing plugs into after the render list (window tests read pixels there).
    RenderList& Drawing() { return *_renderList; }
    using RenderPass = std::function<void(Painter&)>;
    void AddRenderPass(RenderPass pass) { _renderPasses.push_back(std::move(pass)); }
    Color ClearColor = Color::FromBytes(32, 36, 48);

private:
    void RunFixedSteps();

    Platform& _platform;
    // First, so that it is freed last, after everything that may still use a service.
    RunServices _services;
    engine::TimeState _time;
    // Declared before the objects, so it is freed after them: rigid bodies leave it as they go.
    std::unique_ptr<PhysicsWorld> _physics;
    InputState _input;
    PointerDispatcher _pointers;
    std::unique_ptr<ObjectRegistry> _objects;
    std::unique_ptr<SceneSystem> _scenes;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<RenderList> _renderList;
    std::vector<InputEvent> _events;
    std::vector<RenderPass> _renderPasses;
    Engine* _previous = nullptr;
};

} // namespace engine
