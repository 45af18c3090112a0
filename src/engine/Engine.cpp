/*
 * Drives a run frame by frame and fixes the order in which its parts are built and torn down. Run
 * repeats Tick until a quit is requested; Tick first works out the frame's clocks in _time, and
 * the later phases, from input to freeing destroyed objects, work from those values. Static code
 * finds the live engine through one shared pointer, set by the constructor and put back by the
 * destructor, so engines may nest if they end in reverse order.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/EngineServices.h"
#include "engine/system/Application.h"
#include "engine/io/AssetFiles.h"
#include "engine/log/Guard.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/QuitSignals.h"
#include "engine/gui/EventSystem.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderList.h"
#include "engine/sdk/SystemScreen.h"
#include "engine/time/MainThreadQueue.h"

namespace engine {

namespace {
// Returns a reference to the slot itself, so the constructor and destructor can write it; null
// until a first engine is made.
Engine*& CurrentEngine() {
    static Engine* current = nullptr;
    return current;
}
// A frame longer than this counts as this long, as after a breakpoint or a stalled window.
constexpr float kMaximumDeltaTime = 1.0f / 3.0f;
} // namespace

Engine::Engine(Platform& platform) : _platform(platform), _previous(CurrentEngine()) {
    // Becomes current before the services are made, so that code called from here on can already
    // reach this engine through Current(). _previous has kept the old value by then.
    CurrentEngine() = this;
    services::MakeAll(_services);
    _platform.ConnectServices();
    _physics = std::make_unique<PhysicsWorld>();
    _objects = std::make_unique<ObjectRegistry>();
    _scenes = std::make_unique<SceneSystem>(*_objects);
    _routines = std::make_unique<RoutineScheduler>(_time);
    _renderList = std::make_unique<RenderList>();
    // Emptied here and again in the destructor, so work posted during one run isn't carried out in
    // the next.
    MainThreadQueue::Clear();
    AssetFiles::Forget();
}

// The explicit resets fix the order: the scene system holds a reference to the registry, so it
// goes before it. The engine stays current until the last line, because code run during the
// teardown may still ask for it.
Engine::~Engine() {
    _scenes->UnloadEverything();
    _objects->FlushDestroyed();
    _routines.reset();
    _scenes.reset();
    _objects.reset();
    _renderList.reset();
    _physics.reset();
    _platform.DisconnectServices();
    _services.Clear();
    MainThreadQueue::Clear();
    CurrentEngine() = _previous;
}

Engine* Engine::Current() { return CurrentEngine(); }

RunServices& RunServices::Current() {
    Engine* engine = CurrentEngine();
    if (!engine) {
        // The log may be quiet (tests keep the console off); this must be seen.
        std::fputs("No engine is running: the run-wide services live only while an engine does\n", stderr);
        // The function returns a reference, so it has no null to hand back.
        std::abort();
    }
    return engine->Services();
}

// Turns the frame's scaled time into whole steps and carries the remainder over: a frame of 0.05 s
// runs two steps and leaves 0.01 s for the next.
void Engine::RunFixedSteps() {
    if (_time.TimeScale <= 0.0f) return;
    _time.FixedAccumulator += _time.DeltaTime;
    int steps = 0;
    // The small tolerance lets a step run when rounding has left the sum a hair under 0.02.
    while (_time.FixedAccumulator >= TimeState::FixedDeltaTime - 1e-6f) {
        // Reached only when a ninth step is due. A frame of 1/3 s holds 16 steps; 8 run, and the
        // leftover is thrown away so that slow frames can't pile up ever more work.
        if (steps == TimeState::MaxFixedStepsPerFrame) {
            _time.FixedAccumulator = 0.0f;
            break;
        }
        _time.FixedAccumulator -= TimeState::FixedDeltaTime;
        ++steps;
        // Stays set through FixedUpdate, the physics step and the contact handlers, so code in all
        // three can tell it is inside a fixed step.
        _time.InFixedStep = true;
        _objects->RunFixedUpdate();
        Guarded("Physics step", [this] { _physics->Step(TimeState::FixedDeltaTime); });
        Guarded("Collision dispatch", [this] { _physics->DispatchContacts(); });
        _time.InFixedStep = false;
    }
    // The tolerance above can leave a tiny negative remainder.
    if (_time.FixedAccumulator < 0.0f) _time.FixedAccumulator = 0.0f;
}

void Engine::Tick() {
    // While a frame runs, scene switches wait for the scene phase.
    struct InFrame {
        SceneSystem& Scenes;
        explicit InFrame(SceneSystem& scenes) : Scenes(scenes) { Scenes.SetInFrame(true); }
        // Done in a destructor so that the flag is lowered however Tick is left.
        ~InFrame() { Scenes.SetInFrame(false); }
    } inFrame(*_scenes);

    // The cap applies before scaling: a stall of 1 s at time scale 2 gives 0.333 s unscaled and
    // 0.667 s scaled. UnscaledTime sums capped frames too, so it falls behind real time after a
    // stall.
    const float frameTime = std::min(_platform.NextFrameTime(Application::TargetFrameRate()), kMaximumDeltaTime);
    _time.FrameCount += 1;
    _time.UnscaledDeltaTime = frameTime;
    _time.UnscaledTime += frameTime;
    _time.DeltaTime = frameTime * _time.TimeScale;
    _time.ScaledTime += _time.DeltaTime;

    // 1. Input.
    _events.clear();
    _platform.PollEvents(_events);
    if (QuitSignals::Take()) Application::Quit();
    for (const InputEvent& e : _events) {
        if (e.Type == InputEventType::Quit) Application::Quit();
        if (e.Type == InputEventType::ApplicationPause || e.Type == InputEventType::ApplicationResume) {
            const bool paused = e.Type == InputEventType::ApplicationPause;
            for (Component* c : _objects->FindObjectsOfType<Component>()) {
                Guarded("OnApplicationPause of '" + c->GetGameObject().Name + "'",
                        [c, paused] { c->OnApplicationPause(paused); });
            }
        }
    }
    _input.BeginFrame(_events, _platform.TouchSupported());
    _pointers.Dispatch();
    sdk::SystemScreen::TakeInput(_input);

    // 2. Scene loads.
    _scenes->Advance();

    // 3. Fixed steps.
    RunFixedSteps();

    // 4. Start and Update.
    _objects->RunStartAndUpdate();

    // 5. Routines, delayed calls, main-thread work.
    _routines->RunFrameWaits();
    MainThreadQueue::RunPending();

    // 6. LateUpdate.
    _objects->RunLateUpdate();

    // 7. Rendering.
    _renderList->Prepare();
    // Without a painter the extra render passes are skipped and nothing is presented, though the
    // layout in Prepare has still run.
    if (Painter* painter = _platform.GetPainter()) {
        _renderList->Render(*painter, ClearColor);
        for (const auto& pass : _renderPasses) Guarded("Render pass", [&pass, painter] { pass(*painter); });
        _platform.Present();
    } else {
        _renderList->ShowWaiting();
    }

    // 8. End of frame.
    _routines->RunEndOfFrame();
    // Comes after the end-of-frame routines, so what they destroy is freed in this frame too.
    _objects->FlushDestroyed();
    _scenes->DropRetired();
}

// A quit requested during a frame lets that frame finish, since the request is read between
// frames. The quit callbacks run here, while scenes and services still exist; the destructor takes
// those down later.
int Engine::Run() {
    while (!Application::IsQuitRequested()) Tick();
    for (Component* c : _objects->FindObjectsOfType<Component>()) {
        Guarded("OnApplicationQuit of '" + c->GetGameObject().Name + "'", [c] { c->OnApplicationQuit(); });
    }
    return 0;
}

} // namespace engine
