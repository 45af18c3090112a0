/*
 * Ties a scene object to a Bullet body. Joining a world builds a compound shape from the boxes
 * below the object, then the body, and hands over velocity and forces requested earlier. Around a
 * simulation step the world pulls the transform into the body and pushes the result back. The last
 * written placement is what tells a move by game code from the body's own motion. Leaving takes
 * the body out of the world before its parts are freed.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet takes w last and glm takes it first, hence the different order in the two conversions.
btQuaternion ToBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// Bullet keeps (1 - damping) of the speed per second; drag is a rate, so a drag of d keeps
// e^-d of it per second, which stays sensible for any drag instead of clamping at 1.
btScalar DampingOf(float drag) { return static_cast<btScalar>(1.0 - std::exp(-std::max(0.0f, drag))); }

// Half-size below which a box counts as flat; Bullet needs some thickness to collide.
constexpr float kMinimumHalfSize = 0.001f;
} // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() { Leave(); }

void Rigidbody::OnEnable() {
    if (Engine* engine = Engine::Current()) Join(engine->Physics());
}

void Rigidbody::OnDisable() { Leave(); }

void Rigidbody::OnDestroy() { Leave(); }

// Boxes are read once, here: one resized, enabled or disabled later counts only after the body
// leaves and joins again. A second call while joined does nothing.
void Rigidbody::Join(PhysicsWorld& world) {
    if (_world) return;
    Transform& transform = GetTransform();
    const glm::vec3 position = transform.Position();
    const glm::quat rotation = transform.Rotation();
    // The body's frame has no scale, so scale ends up in the box sizes: a unit box on an object
    // scaled by 3 gets a half-size of 1.5.
    const glm::mat4 toBody = glm::inverse(glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation));

    // Every box below the body, as a box in the body's unscaled frame.
    struct Box {
        glm::vec3 Min, Max;
    };
    std::vector<Box> boxes;
    for (BoxCollider* collider : GetGameObject().GetComponentsInChildren<BoxCollider>()) {
        if (!collider->Enabled()) continue;
        const glm::mat4 m = toBody * collider->GetTransform().LocalToWorldMatrix();
        const glm::vec3 half = glm::abs(collider->Size) * 0.5f;
        Box box{glm::vec3(0.0f), glm::vec3(0.0f)};
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 corner = collider->Center + glm::vec3((i & 1) ? half.x : -half.x,
                                                                  (i & 2) ? half.y : -half.y,
                                                                  (i & 4) ? half.z : -half.z);
            // A box turned against the body is replaced by the aligned box around it: a unit cube
            // at 45 degrees about z becomes about 1.41 wide in x and y.
            const glm::vec3 p = glm::vec3(m * glm::vec4(corner, 1.0f));
            box.Min = i == 0 ? p : glm::min(box.Min, p);
            box.Max = i == 0 ? p : glm::max(box.Max, p);
        }
        boxes.push_back(box);
    }

    // The centre of mass sits in the middle of all the boxes, so a tall animal tips over its
    // base the way it looks like it should.
    glm::vec3 lo(0.0f), hi(0.0f);
    for (size_t i = 0; i < boxes.size(); ++i) {
        lo = i == 0 ? boxes[i].Min : glm::min(lo, boxes[i].Min);
        hi = i == 0 ? boxes[i].Max : glm::max(hi, boxes[i].Max);
    }
    _centerOffset = boxes.empty() ? glm::vec3(0.0f) : (lo + hi) * 0.5f;

    _shape = std::make_unique<btCompoundShape>();
    for (const Box& box : boxes) {
        const glm::vec3 half = glm::max((box.Max - box.Min) * 0.5f, glm::vec3(kMinimumHalfSize));
        btTransform local;
        local.setIdentity();
        // Bullet takes the body's origin as its centre of mass, so the boxes shift back by the
        // offset. A single box from y 0 to 4 gives an offset of 2 and a child centred on 0.
        local.setOrigin(ToBt((box.Min + box.Max) * 0.5f - _centerOffset));
        // The compound shape does not own its children; FreeBody deletes them.
        _shape->addChildShape(local, new btBoxShape(ToBt(half)));
    }
    const bool shapeless = boxes.empty();
    // With no boxes a tiny one stands in, so that mass still yields a usable inertia; its contact
    // response is switched off below.
    if (shapeless) {
        btTransform local;
        local.setIdentity();
        _shape->addChildShape(local, new btBoxShape(btVector3(kMinimumHalfSize, kMinimumHalfSize, kMinimumHalfSize)));
    }

    btTransform start;
    start.setIdentity();
    start.setRotation(ToBt(rotation));
    start.setOrigin(ToBt(position + rotation * _centerOffset));
    _motion = std::make_unique<btDefaultMotionState>(start);

    // Bullet treats a mass of 0 as a static body, and a negative mass is clamped to that.
    const btScalar mass = std::max(0.0f, Mass);
    btVector3 inertia(0, 0, 0);
    if (mass > 0) _shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, _motion.get(), _shape.get(), inertia);
    _body = std::make_unique<btRigidBody>(info);
    // Contact collection finds its way from a Bullet body back to this object through this
    // pointer.
    _body->setUserPointer(this);
    // Motion stays in the screen plane so that the fixed camera sees all of it.
    _body->setLinearFactor(btVector3(1, 1, 0));
    _body->setAngularFactor(btVector3(0, 0, 1));
    // Without this flag the world would put its own gravity on the body as it is added, overriding
    // UseGravity.
    _body->setFlags(_body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (shapeless) _body->setCollisionFlags(_body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    _appliedMass = Mass;
    _writtenPosition = position;
    _writtenRotation = rotation;

    // Set before ApplySettings, which reads the gravity through it.
    _world = &world;
    world.Add(*this);
    ApplySettings();

    // Velocity goes first, since setting it afterwards would wipe out the change made by the
    // impulse.
    _body->setLinearVelocity(ToBt(_pendingVelocity));
    if (_pendingForce != glm::vec3(0.0f)) _body->applyCentralForce(ToBt(_pendingForce));
    if (_pendingImpulse != glm::vec3(0.0f)) _body->applyCentralImpulse(ToBt(_pendingImpulse));
    _pendingForce = _pendingImpulse = _pendingVelocity = glm::vec3(0.0f);
}

// Disable, destroy and the destructor all end here, so a repeated call must find nothing left to
// do.
void Rigidbody::Leave() {
    if (_world) {
        _world->Remove(*this);
        _world = nullptr;
    }
    FreeBody();
}

void Rigidbody::FreeBody() {
    // The body goes first because it points to the motion state and the shape.
    _body.reset();
    _motion.reset();
    if (_shape) {
        // Counting down keeps the remaining indices valid as children are removed.
        for (int i = _shape->getNumChildShapes() - 1; i >= 0; --i) {
            btCollisionShape* child = _shape->getChildShape(i);
            _shape->removeChildShapeByIndex(i);
            delete child;
        }
        _shape.reset();
    }
}

// Runs on joining, on a gravity change and on each pull, so new values of Drag, Mass or UseGravity
// reach Bullet by the next step. Inertia is recomputed only when Mass differs from the one last
// applied.
void Rigidbody::ApplySettings() {
    if (!_body) return;
    _body->setDamping(DampingOf(Drag), DampingOf(AngularDrag));
    if (Mass != _appliedMass) {
        const btScalar mass = std::max(0.0f, Mass);
        btVector3 inertia(0, 0, 0);
        if (mass > 0) _shape->calculateLocalInertia(mass, inertia);
        _body->setMassProps(mass, inertia);
        _body->updateInertiaTensor();
        _appliedMass = Mass;
    }
    if (_world) _body->setGravity(UseGravity ? ToBt(_world->Gravity()) : btVector3(0, 0, 0));
}

void Rigidbody::PullTransform() {
    if (!_body) return;
    ApplySettings();
    Transform& transform = GetTransform();
    const glm::vec3 position = transform.Position();
    const glm::quat rotation = transform.Rotation();
    // The tolerance grows with distance from the origin, as float rounding does: at length 99 it
    // is 0.01.
    const float tolerance = 1e-4f * (1.0f + glm::length(position));
    const bool moved = glm::length(position - _writtenPosition) > tolerance;
    // The absolute value is needed because q and -q are the same rotation. The threshold is a turn
    // of roughly 0.16 degrees.
    const bool turned = 1.0f - std::abs(glm::dot(rotation, _writtenRotation)) > 1e-6f;
    if (!moved && !turned) return;
    // Game code placed the object: the body follows it, keeping its velocity.
    btTransform placed;
    placed.setIdentity();
    placed.setRotation(ToBt(rotation));
    placed.setOrigin(ToBt(position + rotation * _centerOffset));
    _body->setWorldTransform(placed);
    _motion->setWorldTransform(placed);
    // A sleeping body would not be simulated from its new place until something woke it.
    _body->activate(true);
    _writtenPosition = position;
    _writtenRotation = rotation;
}

void Rigidbody::PushTransform() {
    if (!_body) return;
    const btTransform& placed = _body->getWorldTransform();
    const glm::quat rotation = glm::normalize(ToGlm(placed.getRotation()));
    // Reverses the centre offset: with offset (0, 2, 0), a quarter turn about z and the body at
    // (5, 1, 0), the object goes to (7, 1, 0).
    const glm::vec3 position = ToGlm(placed.getOrigin()) - rotation * _centerOffset;
    Transform& transform = GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    // Read back instead of copied, so rounding on the way through the parent is not taken for a
    // move at the next pull.
    _writtenPosition = transform.Position();
    _writtenRotation = transform.Rotation();
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    // Requests without a body add up until Join applies them.
    if (!_body) {
        (mode == ForceMode::Force ? _pendingForce : _pendingImpulse) += force;
        return;
    }
    _body->activate(true);
    if (mode == ForceMode::Force) _body->applyCentralForce(ToBt(force));
    else _body->applyCentralImpulse(ToBt(force));
}

glm::vec3 Rigidbody::Velocity() const { return _body ? ToGlm(_body->getLinearVelocity()) : _pendingVelocity; }

void Rigidbody::SetVelocity(glm::vec3 velocity) {
    if (!_body) {
        _pendingVelocity = velocity;
        return;
    }
    _body->activate(true);
    // The factor removes motion out of the screen plane: (3, 4, 5) becomes (3, 4, 0).
    _body->setLinearVelocity(ToBt(velocity) * _body->getLinearFactor());
}

glm::vec3 Rigidbody::AngularVelocity() const { return _body ? ToGlm(_body->getAngularVelocity()) : glm::vec3(0.0f); }

} // namespace engine
