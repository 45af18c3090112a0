/*
 * Checks how an orthographic camera maps between world and screen points, and which camera counts
 * as the main one. Points are mapped in both directions, so an error in either shows. Screen x and
 * y are pixels, and z is the distance from the camera along its forward axis, negative behind it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "EngineFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "support/GeometryMatchers.h"

namespace {

using testing_support::IsNear;

class CameraTest : public testing_support::EngineTest {
protected:
    // No rotation is set, so the camera looks along +z: from z -10, a point at z 0 has depth 10.
    engine::Camera& MakeCamera(const std::string& name, glm::vec3 position) {
        auto& object = engine::CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<engine::Camera>();
    }
};

TEST_F(CameraTest, ViewMapsOntoTheWholeScreenFromTheBottomLeft) {
    // The headless screen is 540 x 960, so the view is 2 x 5 high and 2 x 2.8125 wide.
    auto& camera = MakeCamera("Main Camera", {1.0f, 2.0f, -10.0f});
    EXPECT_EQ(camera.PixelRect(), (engine::Rect{0.0f, 0.0f, 540.0f, 960.0f}));
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5625f);
    // In the last case the point is 2.5 above the centre of a view reaching 5 up, so y is 480 +
    // 480 * 2.5 / 5 = 720; its z of -20 is 10 behind the camera.
    const struct {
        glm::vec3 world, screen;
    } cases[] = {
        {{1.0f, 2.0f, 0.0f}, {270.0f, 480.0f, 10.0f}},
        {{1.0f - 2.8125f, 2.0f - 5.0f, 5.0f}, {0.0f, 0.0f, 15.0f}},
        {{1.0f + 2.8125f, 2.0f + 5.0f, -10.0f}, {540.0f, 960.0f, 0.0f}},
        {{1.0f, 2.0f + 2.5f, -20.0f}, {270.0f, 720.0f, -10.0f}},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(camera.WorldToScreenPoint(c.world), IsNear(c.screen));
        EXPECT_THAT(camera.ScreenToWorldPoint(c.screen), IsNear(c.world));
    }
}

TEST_F(CameraTest, RoundTripThroughATurnedCameraWithItsOwnPixelRect) {
    auto& camera = MakeCamera("Side Camera", {3.0f, -4.0f, 7.0f});
    // The right factor applies first: -40 degrees about y, then 30 about z, which leaves the
    // forward axis along no world axis.
    camera.GetTransform().SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0.0f, 0.0f, 1.0f)) *
                                      glm::angleAxis(glm::radians(-40.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    camera.OrthographicSize = 8.0f;
    camera.SetPixelRect(engine::Rect{100.0f, 50.0f, 400.0f, 300.0f});
    // The view's centre is the pixel rectangle's centre, and the camera's own point is on it.
    EXPECT_THAT(camera.WorldToScreenPoint({3.0f, -4.0f, 7.0f}), IsNear(glm::vec3(300.0f, 200.0f, 0.0f)));
    for (const glm::vec3 world : {glm::vec3(0.0f), glm::vec3(5.0f, 6.0f, -7.0f), glm::vec3(-12.5f, 3.0f, 40.0f)}) {
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        EXPECT_THAT(camera.ScreenToWorldPoint(screen), IsNear(world));
    }
    // Moving along the camera's forward axis changes the depth only.
    const glm::vec3 near = camera.WorldToScreenPoint(glm::vec3(1.0f, 1.0f, 1.0f));
    const glm::vec3 far = camera.WorldToScreenPoint(glm::vec3(1.0f, 1.0f, 1.0f) + camera.Forward() * 6.0f);
    EXPECT_THAT(glm::vec2(far), IsNear(glm::vec2(near)));
    EXPECT_NEAR(far.z - near.z, 6.0f, 1e-3f);

    const engine::Ray ray = camera.ScreenPointToRay({120.0f, 80.0f});
    EXPECT_THAT(ray.Direction, IsNear(camera.Forward()));
    // A depth of 25.3 at 25 along the ray means that the ray starts 0.3 in front of the camera's
    // position.
    EXPECT_THAT(camera.WorldToScreenPoint(ray.GetPoint(25.0f)), IsNear(glm::vec3(120.0f, 80.0f, 25.3f)));

    camera.UseWholeScreen();
    EXPECT_EQ(camera.PixelRect(), (engine::Rect{0.0f, 0.0f, 540.0f, 960.0f}));
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    MakeCamera("UI Camera", {});
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    auto& first = MakeCamera("Main Camera", {});
    auto& second = MakeCamera("Other Camera", {});
    first.GetGameObject().Tag = engine::Camera::MAIN_CAMERA_TAG;
    // Spelt out here, while the first camera uses the constant, so both must name the same tag for
    // the second to be found below.
    second.GetGameObject().Tag = "MainCamera";
    EXPECT_EQ(engine::Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(), &second);
    // An inactive object rules its camera out just as a disabled component does, and the untagged
    // camera does not step in.
    second.GetGameObject().SetActive(false);
    EXPECT_EQ(engine::Camera::Main(), nullptr);
}

} // namespace
