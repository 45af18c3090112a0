#pragma once

#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/object/Component.h"

class btRigidBody;
class btCompoundShape;
class btDefaultMotionState;

namespace engine {

class PhysicsWorld;

enum class ForceMode {
    Force,   // newtons over the next fixed step: velocity changes by force / mass * step
    Impulse, // an instant change of momentum: velocity changes by force / mass
};

// A body moved by the physics world. It can be added at run time: it joins the world when it is
// enabled on an active object and leaves it when disabled, deactivated or destroyed. Its
// collision shape is made of every box collider on its object and below, as they are placed when
// it joins. Motion stays in the screen plane: it moves in x and y and turns only about z.
// The settings may be changed at any time, also right after AddComponent: the body takes them
// before each step. Its shape is the one exception: it is fixed when the body joins.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass = 1.0f;
    // Slowing per second, as a fraction of the speed: 0 keeps moving, 1 loses about two thirds
    // of its speed each second.
    float Drag = 0.0f;
    float AngularDrag = 0.05f;
    bool UseGravity = true;

    // Forces and impulses given before the body joins the world are kept and applied when it does.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    glm::vec3 Velocity() const;
    void SetVelocity(glm::vec3 velocity);
    // Radians per second about the world axes (only z ever changes).
    glm::vec3 AngularVelocity() const;

    bool IsInWorld() const { return _world != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    void Join(PhysicsWorld& world);
    void Leave();
    // Moves the body to where its transform was put from outside since the last step.
    void PullTransform();
    // Writes the simulated placement back to the transform.
    void PushTransform();
    void ApplySettings();
    void FreeBody();

    PhysicsWorld* _world = nullptr;
    // When it joined, counted by its world: contacts are told in this order, never in the
    // order of addresses, so that a replayed game hears them the same way.
    unsigned long long _joinOrder = 0;
    std::unique_ptr<btCompoundShape> _shape;
    std::unique_ptr<btDefaultMotionState> _motion;
    std::unique_ptr<btRigidBody> _body;
    // The body's centre of mass relative to the object's origin, in the object's unscaled frame.
    glm::vec3 _centerOffset{0.0f};
    // The placement last written to the transform, to notice moves made by game code.
    glm::vec3 _writtenPosition{0.0f};
    glm::quat _writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _pendingForce{0.0f};
    glm::vec3 _pendingImpulse{0.0f};
    glm::vec3 _pendingVelocity{0.0f};
    // The settings the Bullet body was last given, to pass on changes made after it joined.
    float _appliedMass = 0.0f;
};

} // namespace engine
