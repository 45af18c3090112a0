/*
 * Passes a component's routines and delayed calls to the current engine's scheduler, naming the
 * component as their owner, and tells the object registry when the enabled flag changes. The
 * scheduling calls need a current engine; the destructor and SetEnabled also work without one.
 */
#include "engine/object/Component.h"

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

Component::~Component() {
    // With no current engine there is no scheduler to clear, so teardown goes on without it.
    if (Engine* engine = Engine::Current()) {
        engine->Routines().StopAll(*this);
        engine->Routines().CancelInvoke(*this, "");
    }
}

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Told after the flag is stored, so whatever the registry reads from the component is the new
    // state.
    if (Engine* engine = Engine::Current()) engine->GetObjects().EnableChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    // The object pointer is null until the component is attached, and that counts as inactive.
    return _enabled && !_pendingDestroy && _gameObject && _gameObject->ActiveInHierarchy() &&
           !_gameObject->IsPendingDestroy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return Engine::Current()->Routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) { Engine::Current()->Routines().Stop(handle); }

void Component::StopAllCoroutines() { Engine::Current()->Routines().StopAll(*this); }

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> action) {
    Engine::Current()->Routines().Invoke(*this, std::move(name), delaySeconds, std::move(action));
}

void Component::CancelInvoke(std::string_view name) { Engine::Current()->Routines().CancelInvoke(*this, name); }

bool Component::IsInvoking(std::string_view name) const {
    return Engine::Current()->Routines().IsInvoking(*this, name);
}

} // namespace engine
