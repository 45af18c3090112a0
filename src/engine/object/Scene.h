#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: a name and the root objects it owns.
class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    GameObject& CreateGameObject(std::string name);
    const std::vector<std::unique_ptr<GameObject>>& RootObjects() const { return _roots; }

    // Ownership moves between scenes and parents through these.
    void AdoptRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> ReleaseRoot(const GameObject& object);
    // Takes every root out (the scene is being unloaded).
    std::vector<std::unique_ptr<GameObject>> ReleaseAll();

private:
    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

} // namespace engine
