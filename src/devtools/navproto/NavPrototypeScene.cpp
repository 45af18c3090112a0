/*
 * Assembles a small navigation test scene in code: camera, ground, links, water, a player and a
 * follower. Register ties Build to the scene's name, and Build creates the objects from the
 * helpers AddBlock and AddLink. The order matters at the end, because the surface is baked after
 * its blocks are in place. The objects find one another through component lookups, the references
 * set here and the "Player" tag.
 */
#include "devtools/navproto/NavPrototypeScene.h"

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "devtools/navproto/NavPrototypeView.h"
#include "devtools/navproto/TestCompression.h"
#include "devtools/navproto/TestPathFind.h"
#include "devtools/navproto/Test_AgentLinkMover.h"
#include "devtools/navproto/Test_Ground1.h"
#include "devtools/navproto/Test_PlayerMove.h"
#include "devtools/navproto/animator.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

namespace game {

namespace {

// The character's state machine: idle and walk by "IsWalking", and the link poses by trigger.
std::shared_ptr<engine::AnimatorController> CharacterController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddBool(Test_PlayerMove::IsWalking);
    controller->AddTrigger(Test_PlayerMove::Jump);
    controller->AddTrigger(Test_PlayerMove::Water);
    controller->AddTrigger(Test_PlayerMove::Landed);
    // Idle and Walk loop because they can be held for any length of time; the two link poses are
    // left through the Landed trigger.
    controller->AddState("Idle", std::make_shared<engine::AnimationClip>("Idle", 1.0f, engine::ClipWrap::Loop));
    controller->AddState("Walk", std::make_shared<engine::AnimationClip>("Walk", 1.0f, engine::ClipWrap::Loop));
    controller->AddState("Jump", std::make_shared<engine::AnimationClip>("Jump", 0.5f));
    controller->AddState("Swim", std::make_shared<engine::AnimationClip>("Swim", 0.5f));
    controller->AddTransition("Idle", "Walk").WhenBool(Test_PlayerMove::IsWalking, true);
    controller->AddTransition("Walk", "Idle").WhenBool(Test_PlayerMove::IsWalking, false);
    // Any-state transitions let a link begin from Idle or Walk alike. Landed leads to Idle, and if
    // the agent is still moving the "IsWalking" condition then carries it on to Walk.
    controller->AddAnyStateTransition("Jump").WhenTrigger(Test_PlayerMove::Jump);
    controller->AddAnyStateTransition("Swim").WhenTrigger(Test_PlayerMove::Water);
    controller->AddAnyStateTransition("Idle").WhenTrigger(Test_PlayerMove::Landed);
    return controller;
}

} // namespace

// Turns two corners into a centre and a size. The south field, from (-4.5, -0.5, -8) to (4.5, 0,
// -1), gets its centre at (0, -0.25, -4.5) and a size of (9, 0.5, 7). Each coordinate of min must
// not exceed that of max, or the size turns negative.
void NavPrototypeScene::AddBlock(engine::GameObject& parent, const std::string& name, glm::vec3 min, glm::vec3 max) {
    engine::GameObject& object = engine::CreateGameObject(name, &parent);
    object.GetTransform().SetPosition((min + max) * 0.5f);
    object.AddComponent<engine::BoxCollider>().Size = max - min;
}

// The ends are objects of their own because the link refers to transforms, not to points; whoever
// reads the link sees where they stand at that moment.
void NavPrototypeScene::AddLink(engine::GameObject& parent, const std::string& name, glm::vec3 start, glm::vec3 end) {
    engine::GameObject& object = engine::CreateGameObject(name, &parent);
    engine::GameObject& a = engine::CreateGameObject("Start", &object);
    a.GetTransform().SetPosition(start);
    engine::GameObject& b = engine::CreateGameObject("End", &object);
    b.GetTransform().SetPosition(end);
    auto& link = object.AddComponent<engine::OffMeshLink>();
    link.StartTransform = engine::MakeRef(a.GetTransform());
    link.EndTransform = engine::MakeRef(b.GetTransform());
}

// Hands over the builder only; no object is created by this call.
void NavPrototypeScene::Register() { engine::SceneManager::RegisterScene(NAME, &NavPrototypeScene::Build); }

void NavPrototypeScene::Build(engine::Scene& scene) {
    // Looking straight down: the camera's forward is world -y, the top of the screen world +z.
    engine::GameObject& cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject.Tag = engine::Camera::MAIN_CAMERA_TAG;
    cameraObject.GetTransform().SetPosition({0.0f, 30.0f, 0.0f});
    // A quarter turn about x carries +z to -y and +y to +z.
    cameraObject.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.OrthographicSize = 9.0f;
    cameraObject.AddComponent<NavPrototypeView>();

    // Two fields of ground, south and north, with a gap between them that only the links cross.
    engine::GameObject& ground = scene.CreateGameObject("Ground");
    // Both fields have their top at y = 0. South ends at z = -1 and North begins at z = 1, which
    // leaves a gap 2 wide.
    AddBlock(ground, "South", {-4.5f, -0.5f, -8.0f}, {4.5f, 0.0f, -1.0f});
    AddBlock(ground, "North", {-4.5f, -0.5f, 1.0f}, {4.5f, 0.0f, 8.0f});
    // The wall spans x from -3.5 to 1.5 on a field from -4.5 to 4.5, so there is a passage 1 wide
    // in the west and one 3 wide in the east.
    AddBlock(ground, "Wall", {-3.5f, 0.0f, -5.4f}, {1.5f, 2.5f, -4.6f});
    // Each end lies 0.5 inside its field, so that both ends rest on ground and not on the edge of
    // the gap.
    AddLink(ground, "Jump West", {-2.5f, 0.0f, -1.5f}, {-2.5f, 0.0f, 1.5f});
    AddLink(ground, "Jump East", {2.5f, 0.0f, -1.5f}, {2.5f, 0.0f, 1.5f});
    ground.AddComponent<engine::NavMeshSurface>();

    // Water ground lies flat on the north field; it is no part of the baked ground.
    engine::GameObject& pool = scene.CreateGameObject("Water");
    // With the size below, the pool covers x 1 to 4, y 0 to 0.5 and z 3 to 6. It is a separate
    // object and not a child of "Ground".
    pool.GetTransform().SetPosition({2.5f, 0.25f, 4.5f});
    pool.AddComponent<engine::BoxCollider>().Size = {3.0f, 0.5f, 3.0f};
    pool.AddComponent<engine::TriggerVolume>();
    pool.AddComponent<Test_Ground1>();

    engine::GameObject& player = scene.CreateGameObject("Player");
    // The water trigger and the view both recognise the player by this exact tag.
    player.Tag = "Player";
    player.GetTransform().SetPosition({0.0f, 0.5f, -7.0f});
    player.AddComponent<engine::BoxCollider>().Size = {0.6f, 1.0f, 0.6f};
    auto& agent = player.AddComponent<engine::NavMeshAgent>();
    // Matches half the height of the box, so an agent at ground level has its object's centre at y
    // = 0.5 and the box's underside at y = 0.
    agent.BaseOffset = 0.5f;
    agent.Speed = 4.0f;
    player.AddComponent<engine::Animator>().SetController(CharacterController());
    // The animator, agent and link mover are added before Test_PlayerMove, whose Awake looks them
    // up on this object.
    player.AddComponent<Test_AgentLinkMover>();
    auto& move = player.AddComponent<Test_PlayerMove>();
    move.Camera = engine::MakeRef(camera);
    move.Animator = engine::MakeRef(player.GetComponent<engine::Animator>());
    player.AddComponent<animator>();
    player.AddComponent<TestCompression>();

    engine::GameObject& follower = scene.CreateGameObject("Follower");
    follower.GetTransform().SetPosition({-3.5f, 0.5f, 7.0f});
    auto& followerAgent = follower.AddComponent<engine::NavMeshAgent>();
    followerAgent.BaseOffset = 0.5f;
    // Slower than the player's 4, so the follower drops behind while the player keeps walking.
    followerAgent.Speed = 2.5f;
    follower.AddComponent<TestPathFind>().movePositionTransform = engine::MakeRef(player.GetTransform());

    // Baked once the ground stands where the scene puts it.
    ground.GetComponent<engine::NavMeshSurface>()->BuildNavMesh();
}

} // namespace game
