#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class Scene;
class Transform;
class GameObject;

GameObject& CreateGameObject(std::string name, GameObject* parent);

// A scene object: a name, tag and layer, an active flag, a transform, components and children.
// It owns its components and its children; its scene owns it when it is a root.
class GameObject : public Lifetime {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    std::string Name;
    std::string Tag = "Untagged";
    int Layer = 0;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // Destroyed this frame (itself or an object above it); freed at the end of the frame.
    bool IsPendingDestroy() const { return _pendingDestroy; }

    Transform& GetTransform() const { return *_transform; }
    Scene* GetScene() const { return _scene; }

    GameObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    // Moves this object under `parent` (none: to the root of its scene). With
    // keepWorldPlacement the world position, rotation and scale stay as they were.
    void SetParent(GameObject* parent, bool keepWorldPlacement = true);
    // A child by name, or a path of names separated by "/".
    GameObject* FindChild(std::string_view path) const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        component->_phases = Component::PhasesOf<T>();
        Attach(std::move(component));
        return ref;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_pendingDestroy) return t;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_pendingDestroy) found.push_back(t);
        return found;
    }

    // Depth first, this object first. Inactive objects count only when asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (_pendingDestroy || (!includeInactive && !ActiveInHierarchy())) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : _children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->_parent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Replaces the plain transform by a subclass (a rectangle transform), keeping its placement.
    template <typename T>
    T& ReplaceTransform() {
        auto transform = std::make_unique<T>();
        T& ref = *transform;
        transform->_phases = Component::PhasesOf<T>();
        SwapTransform(std::move(transform));
        return ref;
    }

private:
    friend class ObjectRegistry;
    friend class Scene;
    friend class Transform;
    friend GameObject& CreateGameObject(std::string name, GameObject* parent);

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (_pendingDestroy || (!includeInactive && !ActiveInHierarchy())) return;
        for (T* t : GetComponents<T>()) found.push_back(t);
        for (const auto& child : _children) child->CollectInChildren(found, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    void SwapTransform(std::unique_ptr<Transform> transform);
    void SetSceneRecursive(Scene* scene);
    void PropagateActivation(bool wasActive);

    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    Transform* _transform = nullptr;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    bool _activeSelf = true;
    bool _pendingDestroy = false;
};

// Creates an empty object: under `parent` when given, else at the root of the active scene.
GameObject& CreateGameObject(std::string name, GameObject* parent);
inline GameObject& CreateGameObject(std::string name) { return CreateGameObject(std::move(name), nullptr); }

// Deferred to the end of the frame; until then the object gets no further callbacks.
void Destroy(GameObject& object);
void Destroy(Component& component);

// Moves a root object, with everything under it, into the scene that survives scene loads.
void DontDestroyOnLoad(GameObject& object);

} // namespace engine
