#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "EngineFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::GameObject;
using engine::Rigidbody;

// Frames of exactly one fixed step, so each Tick steps the world once.
class PhysicsWorldTest : public testing_support::EngineTest {
protected:
    PhysicsWorldTest() : EngineTest(0.02f) {}

    engine::PhysicsWorld& World() { return engineInstance->Physics(); }

    // A one-unit box sitting on its origin, under a model child as the animals are built.
    GameObject& MakeBox(const std::string& name, glm::vec3 position) {
        auto& object = engine::CreateGameObject(name);
        auto& model = engine::CreateGameObject("Model", &object);
        model.GetTransform().SetLocalScale(glm::vec3(50.0f));
        auto& box = model.AddComponent<engine::BoxCollider>();
        box.Center = {0.0f, 0.01f, 0.0f};
        box.Size = glm::vec3(0.02f);
        object.GetTransform().SetPosition(position);
        return object;
    }

    // A wide static floor whose top is at y = 0.
    GameObject& MakeFloor() {
        auto& floor = engine::CreateGameObject("Floor");
        auto& box = floor.AddComponent<engine::BoxCollider>();
        box.Center = {0.0f, -0.5f, 0.0f};
        box.Size = {40.0f, 1.0f, 4.0f};
        floor.AddComponent<Rigidbody>().Mass = 0.0f;
        return floor;
    }
};

TEST_F(PhysicsWorldTest, BodiesJoinWhenEnabledAndLeaveWhenDisabledDeactivatedOrDestroyed) {
    auto& object = MakeBox("Body", {0, 5, 0});
    auto& body = object.AddComponent<Rigidbody>();
    EXPECT_TRUE(body.IsInWorld());
    EXPECT_EQ(World().BodyCount(), 1u);

    body.SetEnabled(false);
    EXPECT_FALSE(World().Contains(body));
    Tick(5);
    EXPECT_FLOAT_EQ(object.GetTransform().Position().y, 5.0f); // out of the world it does not fall

    body.SetEnabled(true);
    EXPECT_TRUE(World().Contains(body));
    object.SetActive(false);
    EXPECT_EQ(World().BodyCount(), 0u);
    object.SetActive(true);
    EXPECT_EQ(World().BodyCount(), 1u);

    // Added to an inactive object it waits until the object is shown.
    auto& hidden = MakeBox("Hidden", {3, 5, 0});
    hidden.SetActive(false);
    auto& hiddenBody = hidden.AddComponent<Rigidbody>();
    EXPECT_FALSE(hiddenBody.IsInWorld());

    // A destroyed body takes no part in the next step, even before it is freed.
    const engine::Ref<Rigidbody> handle = engine::MakeRef(&body);
    engine::Destroy(object);
    World().Step(0.02f);
    EXPECT_EQ(World().BodyCount(), 0u);
    Tick();
    EXPECT_FALSE(handle);
}

TEST_F(PhysicsWorldTest, ForcesDragAndMotionStayInTheScreenPlane) {
    engine::PhysicsWorld& world = World();
    world.SetGravity({0, 0, 0});
    auto& object = MakeBox("Body", {0, 0, 0});
    // Added at run time and set up afterwards, as the game over does.
    auto& body = object.AddComponent<Rigidbody>();
    body.Drag = 1.0f;
    body.AngularDrag = 1.0f;
    body.AddForce(glm::vec3(-500.0f, 0.0f, 300.0f));
    Tick();
    // A force acts over one fixed step: 500 / 1 kg * 0.02 s; the push across the screen is dropped.
    EXPECT_NEAR(body.Velocity().x, -10.0f, 0.2f);
    EXPECT_FLOAT_EQ(body.Velocity().z, 0.0f);
    EXPECT_FLOAT_EQ(object.GetTransform().Position().z, 0.0f);

    // A drag of 1 keeps e^-1 of the speed after one second.
    const float start = body.Velocity().x;
    Tick(50);
    EXPECT_NEAR(body.Velocity().x, start * std::exp(-1.0f), 0.05f);

    // An impulse given before the body joins is kept for it.
    auto& late = MakeBox("Late", {5, 0, 0});
    late.SetActive(false);
    auto& lateBody = late.AddComponent<Rigidbody>();
    lateBody.AddForce({0, 4, 0}, engine::ForceMode::Impulse);
    late.SetActive(true);
    EXPECT_NEAR(lateBody.Velocity().y, 4.0f, 1e-4f);
}

TEST_F(PhysicsWorldTest, BodyFollowsMovesMadeByGameCodeUnderAMovingParent) {
    World().SetGravity({0, 0, 0});
    auto& area = engine::CreateGameObject("Area");
    area.GetTransform().SetPosition({0, -10, 0});
    auto& object = MakeBox("Body", {0, 0, 0});
    object.SetParent(&area);
    auto& body = object.AddComponent<Rigidbody>();
    body.SetVelocity({1, 0, 0});
    Tick();
    EXPECT_NEAR(object.GetTransform().Position().x, 0.02f, 1e-4f);
    EXPECT_NEAR(object.GetTransform().Position().y, 0.0f, 1e-4f);

    // The view scrolls the area; the body goes with it and keeps its speed.
    area.GetTransform().SetPosition({0, -12, 0});
    Tick();
    EXPECT_NEAR(object.GetTransform().Position().y, -2.0f, 1e-4f);
    EXPECT_NEAR(object.GetTransform().Position().x, 0.04f, 1e-4f);
}

// Records what it hears and does what a test asks from inside its handler.
class ContactProbe : public engine::Component, public engine::CollisionHandler {
public:
    std::vector<std::string>* Log = nullptr;
    std::function<void(const engine::Collision&)> OnEnter;

    void OnCollisionEnter(const engine::Collision& collision) override {
        // Never called from inside the simulation: the step is over by now.
        Log->push_back(GetGameObject().Name + " enter " + (collision.Other ? collision.Other->Name : "<gone>"));
        if (OnEnter) OnEnter(collision);
    }
    void OnCollisionExit(const engine::Collision& collision) override {
        Log->push_back(GetGameObject().Name + " exit " + (collision.Other ? collision.Other->Name : "<gone>"));
    }
};

TEST_F(PhysicsWorldTest, ContactsAreDeliveredAfterTheStepAsHandles) {
    std::vector<std::string> log;
    MakeFloor().AddComponent<ContactProbe>().Log = &log;
    auto& box = MakeBox("Box", {0, 0.5f, 0});
    box.AddComponent<Rigidbody>();
    auto& probe = box.AddComponent<ContactProbe>();
    probe.Log = &log;
    engine::Ref<Rigidbody> floorBody;
    probe.OnEnter = [&](const engine::Collision& c) {
        floorBody = c.OtherBody;
        // Still queued contacts are already taken: the handler runs after the step.
        EXPECT_EQ(World().QueuedContactCount(), 0u);
    };

    EXPECT_TRUE(TickUntil([&] { return !log.empty(); }, 100));
    // The body that joined first hears first.
    EXPECT_EQ(log, (std::vector<std::string>{"Floor enter Box", "Box enter Floor"}));
    ASSERT_TRUE(floorBody);
    EXPECT_EQ(floorBody->GetGameObject().Name, "Floor");
    Tick(20); // resting on the floor is one lasting contact
    EXPECT_EQ(log.size(), 2u);

    box.GetComponent<Rigidbody>()->SetVelocity({0, 20, 0});
    EXPECT_TRUE(TickUntil([&] { return log.size() == 4u; }, 20));
    EXPECT_EQ(log[2], "Floor exit Box");
    EXPECT_EQ(log[3], "Box exit Floor");
}

TEST_F(PhysicsWorldTest, HandlerMayDestroyAndDisableBodiesOfTheSameStep) {
    std::vector<std::string> log;
    MakeFloor();
    // Three boxes land in the same step; the first to hear of it destroys the second and turns
    // off its own body. The world and the remaining deliveries must cope.
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 3; ++i) {
        auto& box = MakeBox("Box" + std::to_string(i), {i * 2.0f, 0.3f, 0});
        box.AddComponent<Rigidbody>();
        box.AddComponent<ContactProbe>().Log = &log;
        boxes.push_back(&box);
    }
    boxes[0]->GetComponent<ContactProbe>()->OnEnter = [&](const engine::Collision&) {
        engine::Destroy(*boxes[1]);
        boxes[0]->GetComponent<Rigidbody>()->SetEnabled(false);
        // A new body joining from a handler is safe as well.
        MakeBox("Newcomer", {9, 3, 0}).AddComponent<Rigidbody>();
    };
    // And one destroys its own object.
    boxes[2]->GetComponent<ContactProbe>()->OnEnter = [&](const engine::Collision&) { engine::Destroy(*boxes[2]); };
    EXPECT_TRUE(TickUntil([&] { return !log.empty(); }, 100));
    Tick(3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Box1 enter Floor"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Box0 enter Floor"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Box2 enter Floor"), 1);
    EXPECT_EQ(World().BodyCount(), 2u); // the floor and the newcomer
}

// Sets its body's speed in FixedUpdate, as game code moving a body would.
class Pusher : public engine::Component {
protected:
    void FixedUpdate() override { GetGameObject().GetComponent<Rigidbody>()->SetVelocity({5, 0, 0}); }
};

TEST_F(PhysicsWorldTest, StepRunsRightAfterFixedUpdateInTheSameFixedStep) {
    World().SetGravity({0, 0, 0});
    auto& object = MakeBox("Body", {0, 0, 0});
    object.AddComponent<Rigidbody>();
    object.AddComponent<Pusher>();
    Tick(); // Start has not run: no FixedUpdate in the first frame
    Tick();
    EXPECT_NEAR(object.GetTransform().Position().x, 5.0f * 0.02f, 1e-4f);
    engineInstance->TimeState().TimeScale = 0.0f;
    Tick(3); // no fixed steps while time stands still
    EXPECT_NEAR(object.GetTransform().Position().x, 5.0f * 0.02f, 1e-4f);
}

// Six boxes stacked exactly, each one box height above the one below, as the game lands them.
class TowerTest : public PhysicsWorldTest {
protected:
    std::vector<GameObject*> BuildTower() {
        MakeFloor();
        std::vector<GameObject*> tower;
        for (int i = 0; i < 6; ++i) tower.push_back(&MakeBox("Animal" + std::to_string(i), {0.0f, float(i), 0.0f}));
        return tower;
    }
    static void AddBodies(const std::vector<GameObject*>& tower, bool push) {
        for (size_t i = 0; i < tower.size(); ++i) {
            auto& body = tower[i]->AddComponent<Rigidbody>();
            body.Drag = 1.0f;
            body.AngularDrag = 1.0f;
            if (push) body.AddForce((i % 2 == 0 ? glm::vec3(-1, 0, 0) : glm::vec3(1, 0, 0)) * 500.0f);
        }
    }
};

TEST_F(TowerTest, StandsWithoutAPush) {
    const auto tower = BuildTower();
    AddBodies(tower, false);
    Tick(100);
    EXPECT_NEAR(tower.back()->GetTransform().Position().y, 5.0f, 0.1f);
    EXPECT_NEAR(tower.back()->GetTransform().Position().x, 0.0f, 0.1f);
}

TEST_F(TowerTest, FallsApartUnderAPushAndStaysInTheScreenPlane) {
    const auto tower = BuildTower();
    AddBodies(tower, true);
    Tick(150);
    const glm::vec3 top = tower.back()->GetTransform().Position();
    EXPECT_LT(top.y, 3.0f);
    int tilted = 0;
    for (GameObject* animal : tower) {
        const glm::vec3 p = animal->GetTransform().Position();
        const glm::quat q = animal->GetTransform().Rotation();
        EXPECT_NEAR(p.z, 0.0f, 1e-4f);
        // Turned about the view axis only.
        EXPECT_NEAR(q.x, 0.0f, 1e-4f);
        EXPECT_NEAR(q.y, 0.0f, 1e-4f);
        if (std::abs(glm::angle(q)) > glm::radians(10.0f)) ++tilted;
        EXPECT_GT(p.y, -0.1f); // nothing sinks through the floor
    }
    EXPECT_GE(tilted, 2);
}

} // namespace
