#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Bullet keeps contact points a little apart as well; only these count as touching.
constexpr btScalar kTouchDistance = 0.001f;

using BodyPair = std::pair<Rigidbody*, Rigidbody*>;


// Calls one side's handlers. The handlers are gathered first and each is checked again just
// before its call, since an earlier handler may have disabled or destroyed any of them.
void Deliver(Rigidbody& self, const Collision& collision, bool began) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : self.GetGameObject().Components())
        if (dynamic_cast<CollisionHandler*>(component.get())) handlers.push_back(MakeRef(component.get()));
    for (const Ref<Component>& ref : handlers) {
        Component* component = ref.Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        auto* handler = dynamic_cast<CollisionHandler*>(component);
        const char* name = began ? "OnCollisionEnter" : "OnCollisionExit";
        try {
            if (began) handler->OnCollisionEnter(collision);
            else handler->OnCollisionExit(collision);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in ") + name + " of '" + component->GetGameObject().Name + "': " + e.what());
        } catch (...) {
            Log::Error(std::string("Unknown exception in ") + name + " of '" + component->GetGameObject().Name + "'");
        }
    }
}
} // namespace

PhysicsWorld::PhysicsWorld()
    : _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _dynamics(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                          _configuration.get())) {
    SetGravity(_gravity);
}

PhysicsWorld::~PhysicsWorld() {
    // Bodies still here outlive the world only in odd shutdown orders; they leave it first.
    const std::vector<Rigidbody*> bodies = _bodies;
    for (Rigidbody* body : bodies) body->Leave();
    _dynamics.reset();
    _solver.reset();
    _broadphase.reset();
    _dispatcher.reset();
    _configuration.reset();
}

PhysicsWorld* PhysicsWorld::Current() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Physics() : nullptr;
}

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
    _gravity = gravity;
    _dynamics->setGravity(btVector3(gravity.x, gravity.y, gravity.z));
    for (Rigidbody* body : _bodies) body->ApplySettings();
}

bool PhysicsWorld::Contains(const Rigidbody& body) const {
    return std::find(_bodies.begin(), _bodies.end(), &body) != _bodies.end();
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (Contains(body)) return;
    _bodies.push_back(&body);
    body._joinOrder = ++_joined;
    _dynamics->addRigidBody(body._body.get());
}

void PhysicsWorld::Remove(Rigidbody& body) {
    const auto it = std::find(_bodies.begin(), _bodies.end(), &body);
    if (it == _bodies.end()) return;
    _bodies.erase(it);
    if (body._body) _dynamics->removeRigidBody(body._body.get());
    // A body that left the world ends its contacts silently; what is queued for it stays, and
    // its handles tell the dispatch whether it is still there.
    const Ref<Rigidbody> self = MakeRef(&body);
    std::erase_if(_touching, [&self](const auto& pair) { return pair.first == self || pair.second == self; });
}

void PhysicsWorld::Step(float seconds) {
    // A destroyed body is freed only at the end of the frame; it leaves the simulation now.
    const std::vector<Rigidbody*> bodies = _bodies;
    for (Rigidbody* body : bodies)
        if (!body->IsActiveAndEnabled()) body->Leave();
    for (Rigidbody* body : _bodies) body->PullTransform();
    // A variable step of exactly the given time: one simulation step, no sub-steps.
    _dynamics->stepSimulation(seconds, 0);
    for (Rigidbody* body : _bodies) body->PushTransform();
    CollectContacts();
}

void PhysicsWorld::CollectContacts() {
    struct Found {
        BodyPair Bodies;
        glm::vec3 Point;
    };
    std::vector<Found> touching;
    const int manifolds = _dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* manifold = _dispatcher->getManifoldByIndexInternal(i);
        auto* a = static_cast<Rigidbody*>(manifold->getBody0()->getUserPointer());
        auto* b = static_cast<Rigidbody*>(manifold->getBody1()->getUserPointer());
        if (!a || !b || a == b) continue;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > kTouchDistance) continue;
            const BodyPair key = a->_joinOrder < b->_joinOrder ? BodyPair{a, b} : BodyPair{b, a};
            const bool known = std::any_of(touching.begin(), touching.end(),
                                           [&key](const Found& f) { return f.Bodies == key; });
            if (!known) touching.push_back({key, ToGlm(point.getPositionWorldOnA())});
            break;
        }
    }

    std::sort(touching.begin(), touching.end(), [](const Found& x, const Found& y) {
        return std::pair(x.Bodies.first->_joinOrder, x.Bodies.second->_joinOrder) <
               std::pair(y.Bodies.first->_joinOrder, y.Bodies.second->_joinOrder);
    });
    auto relative = [](Rigidbody* a, Rigidbody* b) { return a->Velocity() - b->Velocity(); };
    for (const Found& found : touching) {
        const bool was = std::any_of(_touching.begin(), _touching.end(), [&found](const auto& pair) {
            return pair.first.Get() == found.Bodies.first && pair.second.Get() == found.Bodies.second;
        });
        if (!was)
            _queued.push_back({MakeRef(found.Bodies.first), MakeRef(found.Bodies.second), found.Point,
                               relative(found.Bodies.first, found.Bodies.second), true});
    }
    for (const auto& pair : _touching) {
        Rigidbody* a = pair.first.Get();
        Rigidbody* b = pair.second.Get();
        if (!a || !b) continue;
        const bool still = std::any_of(touching.begin(), touching.end(),
                                       [a, b](const Found& f) { return f.Bodies == BodyPair{a, b}; });
        if (!still) _queued.push_back({pair.first, pair.second, glm::vec3(0.0f), relative(a, b), false});
    }

    _touching.clear();
    for (const Found& found : touching)
        _touching.emplace_back(MakeRef(found.Bodies.first), MakeRef(found.Bodies.second));
}

void PhysicsWorld::DispatchContacts() {
    std::vector<Pair> pairs;
    pairs.swap(_queued);
    for (const Pair& pair : pairs) {
        // Each side is looked up again through its handle: a handler of an earlier contact may
        // have destroyed either object.
        Rigidbody* a = pair.A.Get();
        Rigidbody* b = pair.B.Get();
        if (!a || !b) continue;
        Deliver(*a, {MakeRef(&b->GetGameObject()), pair.B, pair.Point, pair.RelativeVelocity}, pair.Began);
        a = pair.A.Get();
        b = pair.B.Get();
        if (!a || !b) continue;
        Deliver(*b, {MakeRef(&a->GetGameObject()), pair.A, pair.Point, -pair.RelativeVelocity}, pair.Began);
    }
}

} // namespace engine
