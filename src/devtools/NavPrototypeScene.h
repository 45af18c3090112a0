#pragma once

namespace engine {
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
};

} // namespace game
