#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Scene;
}

namespace game {

// The scene of the navigation prototype: two fields of ground, south and north, with a gap between them, crossed
// by two off-mesh links; a wall to walk around; a pool of water ground; the character that walks
// where the secondary mouse button is released, and a follower that walks after it; a camera
// looking straight down.
class NavPrototypeScene {
public:
    NavPrototypeScene() = delete;

    static constexpr const char* NAME = "NavPrototype";

    static void Register();
    static void Build(engine::Scene& scene);

    // The pieces the scene is made of, for tests to build their own grounds with.
    // A block of ground (or a wall) filling the box from min to max, under the parent.
    static void AddBlock(engine::GameObject& parent, const std::string& name, glm::vec3 min, glm::vec3 max);
    // An off-mesh link from start to end, its two ends as children named "Start" and "End".
    static void AddLink(engine::GameObject& parent, const std::string& name, glm::vec3 start, glm::vec3 end);
};

} // namespace game
