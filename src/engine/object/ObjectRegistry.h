#pragma once

#include <memory>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {

class Component;
class GameObject;
class Scene;

// Keeps every live component in creation order and runs their callbacks for the frame loop.
// Components added while a pass runs are appended and first seen by the next pass; destroyed
// objects are queued and freed at the end of the frame.
class ObjectRegistry {
public:
    ObjectRegistry() = default;
    ~ObjectRegistry();

    void RunFixedUpdate();
    void RunStartAndUpdate();
    void RunLateUpdate();
    // Frees everything destroyed this frame (end of frame).
    void FlushDestroyed();

    // While building (a scene or a template copy), Awake and OnEnable wait until the build ends,
    // so that every component's settings are in place first, as a scene file would have them.
    void BeginBuild();
    void EndBuild();
    bool IsBuilding() const { return _buildDepth > 0; }

    // Called by GameObject.
    void Register(Component& component);
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void EnableChanged(Component& component);

    // Frees an object and everything under it now, with OnDisable and OnDestroy.
    void FreeNow(std::unique_ptr<GameObject> object);

    // The first live component of type T on an active object, in creation order.
    template <typename T>
    T* FindObjectOfType() const {
        for (const auto& ref : _components)
            if (auto* c = ref.Get())
                if (auto* t = dynamic_cast<T*>(c); t && IsFindable(*c)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        for (const auto& ref : _components)
            if (auto* c = ref.Get())
                if (auto* t = dynamic_cast<T*>(c); t && IsFindable(*c)) found.push_back(t);
        return found;
    }

    size_t ComponentCount() const;

    // Runs one callback, catching and logging what it throws.
    static void Call(Component& component, void (Component::*callback)(), const char* name);

private:
    static bool IsFindable(const Component& component);
    void AwakeAndEnable(Component& component);
    // Stops the component's routines and calls its OnDisable when its OnEnable ran.
    static void StopAndDisable(Component& component);
    void DisableForFree(GameObject& object);
    void DestroyCallbacks(GameObject& object);
    // Runs one of the two freeing passes on each child still under `object`.
    void FreeChildren(GameObject& object, void (ObjectRegistry::*pass)(GameObject&));
    void MarkSubtreePending(GameObject& object);
    void ActivateRecursive(GameObject& object);
    void DeactivateRecursive(GameObject& object);

    // An entry of the lists walked every frame: it shares the component's life token, so that
    // telling whether the component still lives is a plain read.
    struct Live {
        Component* Target;
        std::shared_ptr<LifeToken> Token;
        Component* Get() const { return Token->Alive ? Target : nullptr; }
    };
    void PruneFrameLists();
    // Calls one frame callback of every started, active and enabled component of the list as it
    // stood when the pass began.
    static void RunPass(const std::vector<Live>& list, void (Component::*callback)(), const char* name);

    std::vector<Ref<Component>> _components;
    // In creation order, like _components: those still waiting for Start, and those whose type
    // has its own FixedUpdate, Update or LateUpdate.
    std::vector<Live> _unstarted;
    std::vector<Live> _fixedUpdates;
    std::vector<Live> _updates;
    std::vector<Live> _lateUpdates;
    // Something was freed since the lists last dropped their empty entries.
    bool _pruneDue = false;
    std::vector<Ref<Component>> _pendingAwake;
    std::vector<Ref<GameObject>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;
    int _buildDepth = 0;
};

} // namespace engine
