#pragma once

#include <glm/glm.hpp>

#include "engine/object/Ref.h"

namespace engine {

class GameObject;
class Rigidbody;

// One side's view of a contact between two rigid bodies, as handed to collision handlers.
// The handles read empty when the other object has been freed in the meantime.
struct Collision {
    Ref<GameObject> Other;
    Ref<Rigidbody> OtherBody;
    // A contact point in world space (zero when they came apart) and the velocity of this body
    // less the other's when the contact was found.
    glm::vec3 Point{0.0f};
    glm::vec3 RelativeVelocity{0.0f};
};

// Implemented by components that want to hear about contacts of the rigid body on their object.
// The physics world calls these after its step, outside the simulation, so a handler may move,
// disable or destroy any object, its own included.
class CollisionHandler {
public:
    virtual ~CollisionHandler() = default;
    // Two bodies started touching in the last step.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    // Two bodies that touched have come apart (not sent when one of them left the world).
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

} // namespace engine
