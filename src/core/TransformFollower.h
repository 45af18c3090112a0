#pragma once

#include <glm/vec3.hpp>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// Copies another object's placement onto its own, each part only when asked: the target's world
// position plus an offset, its world rotation, its local scale.
//
// Update starts one short routine per frame while the target lives; the routine waits for the
// end of that frame, so the copy sees wherever the target was moved this frame, copies once and
// ends. Without a target, or once it is gone, nothing happens.
class TransformFollower : public engine::Component {
public:
    engine::Ref<engine::Transform> Target;
    bool FollowWorldPosition = false;
    bool FollowWorldRotation = false;
    bool FollowLocalScale = false;
    glm::vec3 PositionOffset{0.0f};

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine Follow();

    engine::Ref<engine::Transform> _transform;
};

} // namespace game
