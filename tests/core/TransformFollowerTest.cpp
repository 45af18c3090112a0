/*
 * Checks that a follower takes position, rotation and scale from its target only where the
 * matching flag is set, and that it stays put without a live target. Transforms are changed
 * directly and Tick then runs the frame in which the follower catches up.
 */
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/TransformFollower.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace {

using TransformFollowerTest = testing_support::EngineTest;

TEST_F(TransformFollowerTest, CopiesOnlyTheFlaggedPartsAtTheEndOfTheFrame) {
    engine::GameObject& target = engine::CreateGameObject("target");
    engine::GameObject& follower = engine::CreateGameObject("follower");
    auto& follow = follower.AddComponent<game::TransformFollower>();
    follow.Target = engine::MakeRef(target.GetTransform());
    follow.FollowWorldPosition = true;
    follow.FollowLocalScale = true;
    follow.PositionOffset = {0.0f, 1.0f, 0.0f};
    target.GetTransform().SetPosition({3.0f, 4.0f, 5.0f});
    // The target is turned by one radian while the rotation flag is still off, so a follower that
    // ignored its flags would be caught.
    target.GetTransform().SetRotation(glm::angleAxis(1.0f, glm::vec3(0.0f, 0.0f, 1.0f)));
    target.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    Tick();
    // The offset is added to the target's position: y is 4 + 1 = 5.
    EXPECT_EQ(follower.GetTransform().Position(), glm::vec3(3.0f, 5.0f, 5.0f));
    EXPECT_EQ(follower.GetTransform().LocalScale(), glm::vec3(2.0f));
    // Still the identity rotation (w = 1), although the target is turned.
    EXPECT_EQ(follower.GetTransform().Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    follow.FollowWorldRotation = true;
    Tick();
    EXPECT_NEAR(glm::angle(follower.GetTransform().Rotation()), 1.0f, 1e-5f);
}

TEST_F(TransformFollowerTest, NoTargetOrADestroyedOneLeavesItWhereItIs) {
    engine::GameObject& follower = engine::CreateGameObject("follower");
    auto& follow = follower.AddComponent<game::TransformFollower>();
    follow.FollowWorldPosition = true;
    follower.GetTransform().SetPosition({1.0f, 1.0f, 1.0f});
    Tick();
    engine::GameObject& target = engine::CreateGameObject("target");
    target.GetTransform().SetPosition({9.0f, 9.0f, 9.0f});
    follow.Target = engine::MakeRef(target.GetTransform());
    engine::Destroy(target);
    Tick();
    // Placed again after the frame in which the target goes away, so the check covers only the
    // three frames that follow. A follower still tied to the old target would move towards 9.
    follower.GetTransform().SetPosition({1.0f, 1.0f, 1.0f});
    Tick(3);
    EXPECT_EQ(follower.GetTransform().Position(), glm::vec3(1.0f));
}

} // namespace
