/*
 * Takes components through their life: registration, Awake, OnEnable, Start, the frame callbacks,
 * OnDisable, OnDestroy and freeing. Register puts a component in the lists that the Run passes
 * walk, then wakes it at once or, during a build, when the outermost EndBuild comes. Destroying
 * takes two steps: QueueDestroy marks and queues, and FlushDestroyed later runs the last callbacks
 * and frees. Callbacks can re-enter this code, so flags are set before the call they guard and
 * queues are swapped out before they are walked.
 */
#include "engine/object/ObjectRegistry.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

namespace {
// Callbacks may add or remove components and children of the object they run on: the walks over
// an object's components and children go through these copies and re-check each entry before
// they use it.
std::vector<Ref<Component>> ComponentSnapshot(const GameObject& object) {
    std::vector<Ref<Component>> components;
    components.reserve(object.Components().size());
    for (const auto& c : object.Components()) components.push_back(MakeRef(*c));
    return components;
}
std::vector<Ref<GameObject>> ChildSnapshot(const GameObject& object) {
    std::vector<Ref<GameObject>> children;
    children.reserve(object.Children().size());
    for (const auto& child : object.Children()) children.push_back(MakeRef(child.get()));
    return children;
}
} // namespace

ObjectRegistry::~ObjectRegistry() = default;

void ObjectRegistry::Call(Component& component, void (Component::*callback)(), const char* name) {
    try {
        (component.*callback)();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + name + " of '" + component.GetGameObject().Name + "': " + e.what());
    } catch (...) {
        Log::Error(std::string("Unknown exception in ") + name + " of '" + component.GetGameObject().Name + "'");
    }
}

bool ObjectRegistry::IsFindable(const Component& component) {
    const GameObject& object = component.GetGameObject();
    return !component._pendingDestroy && object.ActiveInHierarchy() && !object.IsPendingDestroy();
}

size_t ObjectRegistry::ComponentCount() const {
    return static_cast<size_t>(std::count_if(_components.begin(), _components.end(),
                                              [](const Ref<Component>& r) { return r.Get() != nullptr; }));
}

void ObjectRegistry::Register(Component& component) {
    _components.push_back(MakeRef(component));
    const Live live{&component, component.SharedToken()};
    // Goes in even when the object is inactive, so that Start can come whenever the component is
    // first active and enabled. The phase lists below take only components whose phase bits name
    // that callback.
    _unstarted.push_back(live);
    if (component._phases & Component::FIXED_UPDATE) _fixedUpdates.push_back(live);
    if (component._phases & Component::UPDATE) _updates.push_back(live);
    if (component._phases & Component::LATE_UPDATE) _lateUpdates.push_back(live);
    if (IsBuilding()) {
        _pendingAwake.push_back(MakeRef(component));
        return;
    }
    if (component.GetGameObject().ActiveInHierarchy()) AwakeAndEnable(component);
}

void ObjectRegistry::BeginBuild() { ++_buildDepth; }

void ObjectRegistry::EndBuild() {
    // Builds nest, for example a template copied inside a scene builder: depth 2 drops to 1 and
    // returns, and only the drop to 0 wakes what waited.
    if (_buildDepth == 0 || --_buildDepth > 0) return;
    // Taken out first, because an Awake may run a build of its own, which fills and drains
    // _pendingAwake while this loop goes on over its own list.
    auto pending = std::exchange(_pendingAwake, {});
    for (const auto& ref : pending) {
        Component* c = ref.Get();
        // An earlier callback in this loop may have destroyed or switched off a later entry. One
        // that is merely inactive is dropped here and left to a later Activate.
        if (!c || c->_pendingDestroy) continue;
        const GameObject& object = c->GetGameObject();
        if (object.ActiveInHierarchy() && !object.IsPendingDestroy()) AwakeAndEnable(*c);
    }
}

void ObjectRegistry::AwakeAndEnable(Component& component) {
    // A component can be queued twice, by Register and again by Activate or EnableChanged; the
    // flags below make the second wake do nothing.
    if (IsBuilding()) {
        _pendingAwake.push_back(MakeRef(component));
        return;
    }
    // Set before the call, so that an Awake which toggles its own component or object cannot run
    // Awake a second time.
    if (!component._awoken) {
        component._awoken = true;
        Call(component, &Component::Awake, "Awake");
    }
    // Checked after Awake, which may have disabled or destroyed the component or its object. A
    // disabled component on an active object gets Awake now and OnEnable once it is enabled.
    if (component._enabled && !component._onEnableCalled && !component._pendingDestroy &&
        component.GetGameObject().ActiveInHierarchy() && !component.GetGameObject().IsPendingDestroy()) {
        component._onEnableCalled = true;
        Call(component, &Component::OnEnable, "OnEnable");
    }
}

void ObjectRegistry::Activate(GameObject& object) { ActivateRecursive(object); }

void ObjectRegistry::ActivateRecursive(GameObject& object) {
    if (object.IsPendingDestroy()) return;
    for (const auto& ref : ComponentSnapshot(object)) {
        if (!object.ActiveInHierarchy()) return; // a callback switched it off again
        if (Component* c = ref.Get(); c && !c->_pendingDestroy) AwakeAndEnable(*c);
    }
    for (const auto& ref : ChildSnapshot(object))
        if (GameObject* child = ref.Get(); child && child->ActiveSelf()) ActivateRecursive(*child);
}

void ObjectRegistry::Deactivate(GameObject& object) { DeactivateRecursive(object); }

void ObjectRegistry::StopAndDisable(Component& component) {
    Engine::Current()->Routines().StopAll(component);
    if (component._onEnableCalled) {
        component._onEnableCalled = false;
        Call(component, &Component::OnDisable, "OnDisable");
    }
}

void ObjectRegistry::DeactivateRecursive(GameObject& object) {
    for (const auto& ref : ComponentSnapshot(object))
        if (Component* c = ref.Get()) StopAndDisable(*c);
    for (const auto& ref : ChildSnapshot(object))
        if (GameObject* child = ref.Get(); child && child->ActiveSelf()) DeactivateRecursive(*child);
}

// Unlike StopAndDisable, this does not stop the component's routines. On an inactive object
// nothing is called: AwakeAndEnable reads _enabled when the object is activated.
void ObjectRegistry::EnableChanged(Component& component) {
    if (!component.GetGameObject().ActiveInHierarchy()) return;
    if (component._enabled) {
        AwakeAndEnable(component);
    } else if (component._onEnableCalled) {
        component._onEnableCalled = false;
        Call(component, &Component::OnDisable, "OnDisable");
    }
}

// Only the top object is queued, since its children are freed with it, but the whole subtree is
// marked, so a later call on a child returns at once.
void ObjectRegistry::QueueDestroy(GameObject& object) {
    if (object._pendingDestroy) return;
    MarkSubtreePending(object);
    _destroyObjects.push_back(MakeRef(&object));
}

void ObjectRegistry::MarkSubtreePending(GameObject& object) {
    object._pendingDestroy = true;
    for (auto& child : object._children) MarkSubtreePending(*child);
}

void ObjectRegistry::QueueDestroy(Component& component) {
    if (component._pendingDestroy) return;
    if (&component == &component.GetGameObject().GetTransform()) {
        Log::Warning("Destroy: a transform goes only with its object");
        return;
    }
    component._pendingDestroy = true;
    _destroyComponents.push_back(MakeRef(component));
}

// Each pass walks the components that were there when it began, in creation order; those added
// meanwhile are appended and first seen by the next pass.
void ObjectRegistry::RunPass(const std::vector<Live>& list, void (Component::*callback)(), const char* name) {
    // By index, over the entries there at the start: a callback may append to the list.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        // A component freed by an earlier callback reads as null here, and one whose Start has not
        // run is passed over, so Start comes before the first frame callback.
        Component* c = list[i].Get();
        if (c && c->_started && c->IsActiveAndEnabled()) Call(*c, callback, name);
    }
}

void ObjectRegistry::RunFixedUpdate() { RunPass(_fixedUpdates, &Component::FixedUpdate, "FixedUpdate"); }

void ObjectRegistry::RunStartAndUpdate() {
    // Fixed up front: a component added by a Start lies beyond this count and gets its own Start
    // in a later call, and RunPass skips it until then.
    const size_t unstarted = _unstarted.size();
    bool started = false;
    for (size_t i = 0; i < unstarted; ++i) {
        Component* c = _unstarted[i].Get();
        if (c && !c->_started && c->IsActiveAndEnabled()) {
            c->_started = true;
            started = true;
            Call(*c, &Component::Start, "Start");
        }
    }
    if (started)
        std::erase_if(_unstarted, [](const Live& live) {
            const Component* c = live.Get();
            return !c || c->_started;
        });
    RunPass(_updates, &Component::Update, "Update");
}

void ObjectRegistry::RunLateUpdate() { RunPass(_lateUpdates, &Component::LateUpdate, "LateUpdate"); }

// Must not run during a pass: RunPass indexes these lists up to a count taken at its start, and
// shrinking them would take it past the end. std::erase_if keeps the order of what stays, so
// creation order holds.
void ObjectRegistry::PruneFrameLists() {
    std::erase_if(_components, [](const Ref<Component>& r) { return r.Get() == nullptr; });
    const auto dead = [](const Live& live) { return live.Get() == nullptr; };
    std::erase_if(_unstarted, dead);
    std::erase_if(_fixedUpdates, dead);
    std::erase_if(_updates, dead);
    std::erase_if(_lateUpdates, dead);
}

void ObjectRegistry::FreeChildren(GameObject& object, void (ObjectRegistry::*pass)(GameObject&)) {
    for (const auto& ref : ChildSnapshot(object)) {
        GameObject* child = ref.Get();
        if (!child) continue;
        // Checked on both sides of the pass because callbacks can free or move the child. One that
        // its own OnDisable puts under another parent is queued here and freed by FlushDestroyed
        // instead.
        if (child->_parent == &object) (this->*pass)(*child);
        // It left its parent from a callback; it was destroyed with it all the same.
        if (ref.Get() && child->_parent != &object) _destroyObjects.push_back(ref);
    }
}

void ObjectRegistry::DisableForFree(GameObject& object) {
    for (const auto& ref : ComponentSnapshot(object))
        if (Component* c = ref.Get()) StopAndDisable(*c);
    FreeChildren(object, &ObjectRegistry::DisableForFree);
}

void ObjectRegistry::DestroyCallbacks(GameObject& object) {
    object._pendingDestroy = true;
    // A component added from OnDestroy gets its own OnDestroy in the next round.
    for (bool called = true; called;) {
        called = false;
        for (const auto& ref : ComponentSnapshot(object)) {
            Component* c = ref.Get();
            if (!c) continue;
            c->_pendingDestroy = true;
            // A component that never woke gets no OnDestroy, and _freed limits one that did to a
            // single call. The rounds end when a whole walk finds nothing left to call.
            if (c->_awoken && !c->_freed) {
                c->_freed = true;
                called = true;
                Call(*c, &Component::OnDestroy, "OnDestroy");
            }
        }
    }
    FreeChildren(object, &ObjectRegistry::DestroyCallbacks);
}

// The object must already be out of its parent or scene, since the caller hands over ownership.
// Null is accepted and frees nothing.
void ObjectRegistry::FreeNow(std::unique_ptr<GameObject> object) {
    _pruneDue = true;
    if (!object) return;
    DisableForFree(*object);
    DestroyCallbacks(*object);
    object.reset();
}

void ObjectRegistry::FlushDestroyed() {
    // Callbacks run below may destroy more, so this goes on until both queues are empty, each
    // round working on queues it has swapped out.
    while (!_destroyComponents.empty() || !_destroyObjects.empty()) {
        _pruneDue = true;
        auto components = std::exchange(_destroyComponents, {});
        for (const auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            GameObject& owner = c->GetGameObject();
            StopAndDisable(*c);
            if (c->_awoken && !c->_freed) {
                c->_freed = true;
                Call(*c, &Component::OnDestroy, "OnDestroy");
            }
            std::erase_if(owner._components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }

        auto objects = std::exchange(_destroyObjects, {});
        for (const auto& ref : objects) {
            GameObject* object = ref.Get();
            if (!object) continue; // freed with a parent already
            std::unique_ptr<GameObject> owned;
            // The object is first taken from its owner, a parent or the scene, so that FreeNow
            // holds it alone. When neither gives it up, owned stays null and nothing is freed.
            if (GameObject* parent = object->_parent) {
                auto& siblings = parent->_children;
                auto it = std::find_if(siblings.begin(), siblings.end(),
                                       [object](const auto& p) { return p.get() == object; });
                if (it != siblings.end()) {
                    owned = std::move(*it);
                    siblings.erase(it);
                }
            } else if (Scene* scene = object->_scene) {
                owned = scene->ReleaseRoot(*object);
            }
            FreeNow(std::move(owned));
        }
    }
    // Most frames free nothing: the walks over the lists are kept for those that do.
    if (!_pruneDue) return;
    _pruneDue = false;
    PruneFrameLists();
}

} // namespace engine
