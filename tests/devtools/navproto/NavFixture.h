#pragma once

#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "devtools/navproto/NavPrototypeScene.h"
#include "devtools/navproto/Test_PlayerMove.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"

namespace testing_support {

// Two fields of ground, south (z -6..-1) and north (z 1..6), x -3..3, top at y 0, joined by one
// off-mesh link at x 0 from z -1.5 to z 1.5; a camera 30 above looking straight down. Frames of
// 1/64 s, so that half a second is exactly 32 frames.
class NavTest : public EngineTest {
protected:
    static constexpr float BASE_OFFSET = 0.5f;
    static inline const glm::vec3 LINK_START{0.0f, 0.0f, -1.5f};
    static inline const glm::vec3 LINK_END{0.0f, 0.0f, 1.5f};

    NavTest() : EngineTest(1.0f / 64.0f) {
        game::Test_PlayerMove::IsWater = false;
        engine::GameObject& ground = engine::CreateGameObject("Ground");
        game::NavPrototypeScene::AddBlock(ground, "South", {-3.0f, -0.5f, -6.0f}, {3.0f, 0.0f, -1.0f});
        game::NavPrototypeScene::AddBlock(ground, "North", {-3.0f, -0.5f, 1.0f}, {3.0f, 0.0f, 6.0f});
        game::NavPrototypeScene::AddLink(ground, "Link", LINK_START, LINK_END);
        EXPECT_TRUE(ground.AddComponent<engine::NavMeshSurface>().BuildNavMesh());

        engine::GameObject& cameraObject = engine::CreateGameObject("Main Camera");
        cameraObject.Tag = engine::Camera::MAIN_CAMERA_TAG;
        cameraObject.GetTransform().SetPosition({0.0f, 30.0f, 0.0f});
        cameraObject.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->OrthographicSize = 9.0f;
    }
    ~NavTest() override { game::Test_PlayerMove::IsWater = false; }

    // A character on the south field with an agent (and nothing else yet).
    engine::GameObject& MakeCharacter(glm::vec3 ground = {0.0f, 0.0f, -3.0f}, float speed = 2.0f) {
        engine::GameObject& object = engine::CreateGameObject("Character");
        object.GetTransform().SetPosition(ground + glm::vec3(0.0f, BASE_OFFSET, 0.0f));
        auto& agent = object.AddComponent<engine::NavMeshAgent>();
        agent.BaseOffset = BASE_OFFSET;
        agent.Speed = speed;
        return object;
    }

    static std::shared_ptr<engine::AnimatorController> CharacterController() {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddBool("IsWalking");
        controller->AddTrigger("Jump");
        controller->AddTrigger("Water");
        controller->AddTrigger("Landed");
        controller->AddState("Idle", nullptr);
        return controller;
    }

    engine::Camera* camera = nullptr;
};

} // namespace testing_support
