/*
 * Builds and rearranges the tree of scene objects, in which each parent owns its children through
 * unique pointers and a scene owns the roots. Components enter through Attach, which sets their
 * back pointer and registers them. Anything that can change whether an object is active records
 * its activity first, makes the change, then calls PropagateActivation with the old value, so the
 * registry hears only of real changes. Destruction is queued with the registry rather than done
 * here.
 */
#include "engine/object/GameObject.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/object/ObjectRegistry.h"

namespace engine {

GameObject::GameObject(std::string name) : Name(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->_phases = Component::PhasesOf<Transform>();
    // Set before Attach, so GetTransform already works when the registry is given the component.
    _transform = transform.get();
    Attach(std::move(transform));
}

GameObject::~GameObject() {
    // Children first, then the components, the transform last.
    _children.clear();
    while (!_components.empty()) _components.pop_back();
}

// One inactive ancestor is enough to make the whole branch below it inactive.
bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    const bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    PropagateActivation(wasActive);
}

void GameObject::PropagateActivation(bool wasActive) {
    const bool nowActive = ActiveInHierarchy();
    // Switching an object on under an inactive parent ends here: it was inactive before and still
    // is, so the registry is not called.
    if (wasActive == nowActive) return;
    ObjectRegistry& registry = Engine::Current()->GetObjects();
    if (nowActive) registry.Activate(*this);
    else registry.Deactivate(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The back pointer comes before Register, because GetGameObject and GetTransform dereference
    // it.
    component->_gameObject = this;
    Component& ref = *component;
    _components.push_back(std::move(component));
    Engine::Current()->GetObjects().Register(ref);
}

void GameObject::SwapTransform(std::unique_ptr<Transform> transform) {
    transform->_gameObject = this;
    transform->SetLocalPosition(_transform->LocalPosition());
    transform->SetLocalRotation(_transform->LocalRotation());
    transform->SetLocalScale(_transform->LocalScale());
    Transform* newTransform = transform.get();
    // The new transform takes over the old one's slot, so the order of the components is kept. The
    // old one lives in a local until the new one is registered and _transform points to it.
    auto it = std::find_if(_components.begin(), _components.end(),
                           [this](const auto& c) { return c.get() == _transform; });
    std::unique_ptr<Component> old = std::move(*it);
    *it = std::move(transform);
    _transform = newTransform;
    Engine::Current()->GetObjects().Register(*newTransform);
    old.reset();
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPlacement) {
    if (parent == _parent) return;
    // Walks up from the new parent; meeting this object there would close a loop in which the
    // objects own each other. Nothing has been changed yet at that point.
    for (const GameObject* p = parent; p; p = p->_parent) {
        if (p == this) {
            Log::Warning("SetParent: '" + Name + "' cannot go under its own child");
            return;
        }
    }
    // Placement and activity are read while the object still hangs under its old parent, since
    // both depend on the chain above it.
    const glm::vec3 worldPosition = _transform->Position();
    const glm::quat worldRotation = _transform->Rotation();
    const glm::vec3 worldScale = _transform->LossyScale();
    const bool wasActive = ActiveInHierarchy();

    // Owns the object between its two homes; erasing the sibling entry without moving the pointer
    // out first would destroy it.
    std::unique_ptr<GameObject> self;
    if (_parent) {
        auto& siblings = _parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    } else if (_scene) {
        self = _scene->ReleaseRoot(*this);
    }
    if (!self) return;

    if (parent) {
        _parent = parent;
        SetSceneRecursive(parent->_scene);
        parent->_children.push_back(std::move(self));
    } else {
        Scene* scene = _scene ? _scene : Engine::Current()->Scenes().SceneForNewObjects();
        scene->AdoptRoot(std::move(self));
    }

    if (keepWorldPlacement) {
        _transform->SetPosition(worldPosition);
        _transform->SetRotation(worldRotation);
        // Local scale is world scale divided by the parent's: 2 under a parent of 4 gives 0.5. An
        // axis on which the parent's scale is zero gets 0 instead of a division by zero.
        const glm::vec3 parentScale = parent ? parent->GetTransform().LossyScale() : glm::vec3(1.0f);
        _transform->SetLocalScale(glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                                            parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                                            parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f));
    }
    PropagateActivation(wasActive);
}

// Takes one name off the path per round, so "a/b" looks for "a" here and then "b" inside it. The
// first live child of a name is taken without going back: if a second "a" holds the "b", the
// result is null. An empty path gives this object itself.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->_children)
            if (child->Name == name && !child->_pendingDestroy) {
                next = child.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

GameObject& CreateGameObject(std::string name, GameObject* parent) {
    if (!parent) return Engine::Current()->Scenes().SceneForNewObjects()->CreateGameObject(std::move(name));
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject& ref = *object;
    // A new object starts active, so this is true; under an inactive parent the call below then
    // deactivates it.
    const bool wasActive = ref.ActiveInHierarchy();
    object->_parent = parent;
    object->SetSceneRecursive(parent->_scene);
    parent->_children.push_back(std::move(object));
    ref.PropagateActivation(wasActive);
    return ref;
}

void Destroy(GameObject& object) { Engine::Current()->GetObjects().QueueDestroy(object); }
void Destroy(Component& component) { Engine::Current()->GetObjects().QueueDestroy(component); }

void DontDestroyOnLoad(GameObject& object) {
    // Climbs to the root first, so passing a child moves the whole tree it belongs to.
    GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    Engine::Current()->Scenes().MoveToPersistentScene(*root);
}

} // namespace engine
