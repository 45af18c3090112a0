#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/object/Ref.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;

namespace engine {

class Rigidbody;

// The simulated world the engine owns. The frame loop steps it once per fixed step, right after
// FixedUpdate, with exactly the fixed step time (it does no sub-stepping of its own), then has it
// deliver the contacts of that step. Contacts are collected as pairs of handles while Bullet
// runs and delivered only afterwards, so no game code ever runs inside the simulation.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the current engine, or none.
    static PhysicsWorld* Current();

    void SetGravity(glm::vec3 gravity);
    glm::vec3 Gravity() const { return _gravity; }

    // One step of the simulation; contacts that began or ended are queued.
    void Step(float seconds);
    // Calls the collision handlers for the queued contacts, then forgets them.
    void DispatchContacts();

    size_t BodyCount() const { return _bodies.size(); }
    bool Contains(const Rigidbody& body) const;
    // Contacts waiting for DispatchContacts (tests).
    size_t QueuedContactCount() const { return _queued.size(); }

private:
    friend class Rigidbody;
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    struct Pair {
        Ref<Rigidbody> A;
        Ref<Rigidbody> B;
        glm::vec3 Point{0.0f};
        // Velocity of A less that of B when the contact was found.
        glm::vec3 RelativeVelocity{0.0f};
        bool Began = true;
    };
    void CollectContacts();

    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _dynamics;
    glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
    std::vector<Rigidbody*> _bodies;
    unsigned long long _joined = 0;
    // Pairs touching after the last step, to tell new contacts from lasting ones.
    std::vector<std::pair<Ref<Rigidbody>, Ref<Rigidbody>>> _touching;
    std::vector<Pair> _queued;
};

} // namespace engine
