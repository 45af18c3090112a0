#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/object/Ref.h"
#include "engine/time/Routine.h"

namespace engine {

class GameObject;
class Transform;

// Base of everything attached to a scene object.
//
// Callbacks, in the order a frame runs them (see Engine.h for the whole frame):
//   Awake       once, when the object is first active (at creation when it is created active).
//               May set up the component's own state and find other objects; may not assume
//               that other components have run their Awake.
//   OnEnable    each time the component becomes active and enabled.
//   Start       once, before the first Update after it became active. Other components have
//               run their Awake by now.
//   FixedUpdate each fixed step of 0.02 s of scaled time; physics state may change here.
//   Update      each frame; game state may change here.
//   LateUpdate  each frame after every Update and the routines; follow-up work (views, cameras).
//   OnDisable   each time it stops being active and enabled, and before OnDestroy.
//   OnDestroy   once, when the object or the component is freed at the end of the frame.
// An exception thrown by a callback is caught at the engine's boundary, logged, and the frame
// goes on.
class Component : public Lifetime {
public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and not waiting to be destroyed.
    bool IsActiveAndEnabled() const;

    // Starts a routine owned by this component: its first step runs inside this call.
    // The routine ends with the component and stops when the object is deactivated.
    // On an inactive object nothing starts (logged), and the handle reads done.
    // Never start one from a temporary capturing lambda: its captures die at once (see Routine.h
    // for the hazard and the safe forms).
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Calls `action` once after `delaySeconds` of scaled time; the name identifies the call
    // for CancelInvoke and IsInvoking. Each request schedules its own call.
    void Invoke(std::string name, float delaySeconds, std::function<void()> action);
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // The application was paused (true) or resumed (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The run is ending (the window closed, a quit signal, Application::Quit): the last chance
    // to write what must outlive it. No frame runs after this.
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class ObjectRegistry;

    // The frame passes a component takes part in: a type that keeps the base class's empty
    // FixedUpdate, Update or LateUpdate is left out of that pass. Anything this cannot tell
    // (an override it may not see) counts as an override.
    enum Phase : unsigned char { FIXED_UPDATE = 1, UPDATE = 2, LATE_UPDATE = 4, ALL_PHASES = 7 };
    template <typename T>
    static constexpr unsigned char PhasesOf() {
        unsigned char phases = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
            phases |= FIXED_UPDATE;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
            phases |= UPDATE;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; })
            phases |= LATE_UPDATE;
        return phases;
    }

    GameObject* _gameObject = nullptr;
    unsigned char _phases = ALL_PHASES;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _onEnableCalled = false;
    bool _pendingDestroy = false;
    bool _freed = false;
};

template <typename T>
Ref<T> MakeRef(T& target) {
    return Ref<T>(&target, target.Token());
}

} // namespace engine
