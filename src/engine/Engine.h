#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/SceneManager.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/render/Color.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

class Painter;
class PhysicsWorld;
class Platform;
class RenderList;

// The frame loop. Tick runs one frame in these phases, in this order (tests rely on it):
//   1. Platform events become input (touches begun, mouse buttons down and up, the back key);
//      then the pointer dispatch hook runs: by default the current EventSystem routes pointers
//      to the topmost element, walking the render list's drawing order backwards.
//   2. Scene loads and unloads in progress advance.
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
//      the layout pass (canvas scalers, canvases refitted to the screen or their camera,
//      content-size fitters, layout groups); then, when the platform paints, clear and the
//      frame's requests in the one drawing order: world renderers through the game camera by
//      sorting layer, order in layer and creation; root canvases by sorting order, each in
//      hierarchy order, later siblings on top. Then the extra render passes in order; present.
//   8. Routines waiting for the end of the frame resume; destroyed objects are freed.
// One engine is current at a time; the game's static facades (Time, Input, SceneManager) use it.
class Engine {
public:
    explicit Engine(Platform& platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    // One frame with the platform's frame time.
    void Tick();
    // Runs frames until the application asks to quit; returns the exit code.
    int Run();

    ObjectRegistry& GetObjects() { return *_objects; }
    SceneSystem& Scenes() { return *_scenes; }
    RoutineScheduler& Routines() { return *_routines; }
    engine::TimeState& TimeState() { return _time; }
    const InputState& GetInput() const { return _input; }
    Platform& GetPlatform() { return _platform; }
    PhysicsWorld& Physics() { return *_physics; }

    // Hooks the later layers plug into (UI event system, drawing).
    std::function<void()> PointerDispatch;
    RenderList& Drawing() { return *_renderList; }
    using RenderPass = std::function<void(Painter&)>;
    void AddRenderPass(RenderPass pass) { _renderPasses.push_back(std::move(pass)); }
    Color ClearColor = Color::FromBytes(32, 36, 48);

private:
    void RunFixedSteps();

    Platform& _platform;
    engine::TimeState _time;
    InputState _input;
    // Made before the objects and freed after them: rigid bodies leave it as they are freed.
    std::unique_ptr<PhysicsWorld> _physics;
    std::unique_ptr<ObjectRegistry> _objects;
    std::unique_ptr<SceneSystem> _scenes;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<RenderList> _renderList;
    std::vector<InputEvent> _events;
    std::vector<RenderPass> _renderPasses;
    Engine* _previous = nullptr;
};

} // namespace engine
