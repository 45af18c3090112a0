#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "EngineFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace {

using engine::Bounds;

struct OverlapCase {
    const char* Name;
    glm::vec3 OtherCenter;
    bool Meets;
};

class BoundsOverlap : public ::testing::TestWithParam<OverlapCase> {};

// Unit boxes: the first at the origin, the second placed by the case.
TEST_P(BoundsOverlap, TouchingCountsAsMeeting) {
    const Bounds a{glm::vec3(0.0f), glm::vec3(0.5f)};
    const Bounds b{GetParam().OtherCenter, glm::vec3(0.5f)};
    EXPECT_EQ(a.Intersects(b), GetParam().Meets);
    EXPECT_EQ(b.Intersects(a), GetParam().Meets);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoundsOverlap,
                         ::testing::Values(OverlapCase{"Inside", {0.2f, 0.1f, 0.0f}, true},
                                           OverlapCase{"FaceOnTop", {0.3f, 1.0f, 0.0f}, true},
                                           OverlapCase{"FaceBeside", {-1.0f, 0.0f, 0.0f}, true},
                                           OverlapCase{"FaceInDepth", {0.0f, 0.0f, 1.0f}, true},
                                           OverlapCase{"CornerOnly", {1.0f, 1.0f, 1.0f}, true},
                                           OverlapCase{"GapAbove", {0.0f, 1.001f, 0.0f}, false},
                                           OverlapCase{"GapBeside", {1.001f, 0.0f, 0.0f}, false},
                                           OverlapCase{"ApartInDepthOnly", {0.0f, 0.0f, 2.0f}, false}),
                         [](const ::testing::TestParamInfo<OverlapCase>& c) { return std::string(c.param.Name); });

class BoxColliderBounds : public testing_support::EngineTest {};

// A model scaled up and turned under a moving parent, as an animal sits in its template.
TEST_F(BoxColliderBounds, WorldBoundsFollowTheTransformAtOnce) {
    auto& animal = engine::CreateGameObject("Animal");
    auto& model = engine::CreateGameObject("Model", &animal);
    model.GetTransform().SetLocalScale(glm::vec3(50.0f));
    model.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    auto& box = model.AddComponent<engine::BoxCollider>();
    box.Center = {0.0f, 0.01f, 0.0f};
    box.Size = {0.02f, 0.02f, 0.01f};

    Bounds bounds = box.WorldBounds();
    EXPECT_NEAR(bounds.Size().x, 1.0f, 1e-4f);
    EXPECT_NEAR(bounds.Size().y, 1.0f, 1e-4f);
    EXPECT_NEAR(bounds.Size().z, 0.5f, 1e-4f);
    EXPECT_NEAR(bounds.Min().y, 0.0f, 1e-4f); // the model sits on its origin

    // No frame passes: the bounds read right after the move are already the new ones.
    animal.GetTransform().SetPosition({3.0f, -2.0f, 0.0f});
    bounds = box.WorldBounds();
    EXPECT_NEAR(bounds.Center.x, 3.0f, 1e-4f);
    EXPECT_NEAR(bounds.Min().y, -2.0f, 1e-4f);

    // A quarter turn about the view axis swaps width and height.
    box.Size = {0.04f, 0.02f, 0.01f};
    animal.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    bounds = box.WorldBounds();
    EXPECT_NEAR(bounds.Size().x, 1.0f, 1e-4f);
    EXPECT_NEAR(bounds.Size().y, 2.0f, 1e-4f);
}

TEST_F(BoxColliderBounds, AnimalLandedExactlyOnAnotherTouchesIt) {
    auto& lower = engine::CreateGameObject("Lower");
    auto& lowerBox = lower.AddComponent<engine::BoxCollider>();
    lowerBox.Center = {0.0f, 0.5f, 0.0f};
    auto& upper = engine::CreateGameObject("Upper");
    auto& upperBox = upper.AddComponent<engine::BoxCollider>();
    upperBox.Center = {0.0f, 0.5f, 0.0f};

    // Placed the way a landing places it: one box height above the origin of the one below.
    lower.GetTransform().SetPosition({0.0f, -7.3f, 0.0f});
    upper.GetTransform().SetPosition({0.4f, -7.3f + lowerBox.WorldBounds().Size().y, 0.0f});
    EXPECT_TRUE(upperBox.Intersects(lowerBox));
    upper.GetTransform().SetPosition({0.4f, -6.2f, 0.0f});
    EXPECT_FALSE(upperBox.Intersects(lowerBox));
}

} // namespace
