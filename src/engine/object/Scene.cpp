/*
 * Holds a scene's root objects and moves their ownership in and out; a released root belongs to
 * the caller, who must adopt or free it.
 */
#include "engine/object/Scene.h"

#include <algorithm>

#include "engine/object/GameObject.h"

namespace engine {

Scene::~Scene() = default;

GameObject& Scene::CreateGameObject(std::string name) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject& ref = *object;
    AdoptRoot(std::move(object));
    return ref;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> object) {
    // A root has no parent and points to its scene: ObjectRegistry::FlushDestroyed relies on both
    // to find the owner.
    object->_parent = nullptr;
    object->SetSceneRecursive(this);
    _roots.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(const GameObject& object) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](const auto& r) { return r.get() == &object; });
    if (it == _roots.end()) return nullptr;
    auto owned = std::move(*it);
    _roots.erase(it);
    return owned;
}

std::vector<std::unique_ptr<GameObject>> Scene::ReleaseAll() { return std::exchange(_roots, {}); }

} // namespace engine
