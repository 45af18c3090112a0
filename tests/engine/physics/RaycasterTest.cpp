/*
 * Casts rays straight down at box colliders stacked on the y axis and checks which hits come back,
 * in what number and within what reach. The caller's array caps the hit count, so an array of one
 * shows which hit is kept.
 */
#include <array>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/physics/Raycaster.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace {

using RaycasterTest = testing_support::EngineTest;

engine::BoxCollider& Box(const char* name, glm::vec3 centre, int layer = 0) {
    engine::GameObject& object = engine::CreateGameObject(name);
    object.Layer = layer;
    object.GetTransform().SetPosition(centre);
    return object.AddComponent<engine::BoxCollider>();
}

TEST_F(RaycasterTest, NearestHitFirstIgnoringTheIgnoreRaycastLayer) {
    Box("low", {0.0f, 0.0f, 0.0f});
    engine::BoxCollider& high = Box("high", {0.0f, 3.0f, 0.0f});
    Box("ignored", {0.0f, 6.0f, 0.0f}, 2);
    const engine::Ray down{{0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}};
    std::array<engine::RaycastHit, 1> one{};
    ASSERT_EQ(engine::Raycaster::RaycastNonAlloc(down, one), 1);
    EXPECT_EQ(one[0].Collider.Get(), &high);
    // The box is centred at y 3 and its top is at 3.5, half a unit higher; from y 10 that is a
    // distance of 6.5.
    EXPECT_FLOAT_EQ(one[0].Point.y, 3.5f);
    EXPECT_FLOAT_EQ(one[0].Distance, 6.5f);
    std::array<engine::RaycastHit, 4> all{};
    EXPECT_EQ(engine::Raycaster::RaycastNonAlloc(down, all), 2);
    // The low box's top is 9.5 away, beyond the reach of 7.
    EXPECT_EQ(engine::Raycaster::RaycastNonAlloc(down, all, 7.0f), 1);
    const engine::Ray aside{{5.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}};
    EXPECT_EQ(engine::Raycaster::RaycastNonAlloc(aside, all), 0);
}

} // namespace
