/*
 * Checks the conversions between screen pixels, world points and an element's own coordinates,
 * with and without a camera. A fixture provides a canvas and a camera, and Element adds rectangles
 * whose place on the 540 x 960 screen can be worked out by hand. A null camera stands for the
 * overlay case, where world x and y are pixels already. The conversions into an element's plane
 * return whether the plane was hit and write the point to an out parameter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "EngineFixture.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/RectTransformUtility.h"
#include "support/GeometryMatchers.h"

namespace {

using engine::RectTransformUtility;
using testing_support::IsNear;

// An overlay canvas on the 540 x 960 headless screen, and a camera looking at the world from z -10.
class RectTransformUtilityTest : public testing_support::EngineTest {
protected:
    RectTransformUtilityTest()
        : canvas(engine::CreateGameObject("Canvas").AddComponent<engine::Canvas>()),
          camera(engine::CreateGameObject("Camera").AddComponent<engine::Camera>()) {
        camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    }

    // Without a parent the element goes directly under the canvas. Anchors and pivot keep their
    // defaults, so positions count from the middle of the parent.
    engine::RectTransform& Element(glm::vec2 anchoredPosition, glm::vec2 size, engine::GameObject* parent = nullptr) {
        auto& object = engine::CreateUIObject("Element", parent ? parent : &canvas.GetGameObject());
        auto& rect = static_cast<engine::RectTransform&>(object.GetTransform());
        rect.SetAnchoredPosition(anchoredPosition);
        rect.SetSizeDelta(size);
        return rect;
    }

    engine::Canvas& canvas;
    engine::Camera& camera;
};

// Without a camera x and y pass through and z is dropped. With it, 2.8125 is 5 * 540 / 960, so the
// point lies at the right and lower edge of the view, which is pixel (540, 0).
TEST_F(RectTransformUtilityTest, WorldToScreenWithAndWithoutCamera) {
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, {12.0f, 34.0f, 56.0f}), glm::vec2(12.0f, 34.0f));
    EXPECT_THAT(RectTransformUtility::WorldToScreenPoint(&camera, {2.8125f, -5.0f, 3.0f}),
                IsNear(glm::vec2(540.0f, 0.0f)));
}

TEST_F(RectTransformUtilityTest, ScreenPointsLandInTheElementsOwnPlane) {
    // Canvas centre (270, 480) + (100, 200); at the scale factor 2 a canvas unit is two pixels.
    engine::RectTransform& element = Element({100.0f, 200.0f}, {60.0f, 40.0f});
    const struct {
        float scaleFactor;
        glm::vec2 screen, local;
    } cases[] = {
        {1.0f, {380.0f, 700.0f}, {10.0f, 20.0f}},
        {1.0f, {340.0f, 660.0f}, {-30.0f, -20.0f}},
        {2.0f, {490.0f, 900.0f}, {10.0f, 10.0f}},
    };
    // At factor 1 the pivot is at pixel (370, 680), so (380, 700) is (10, 20) away. At factor 2 it
    // moves to (470, 880), and the 20 pixels to (490, 900) are 10 units. The last case leaves the
    // factor at 2, which the turned element below relies on.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + ", " + std::to_string(c.screen.y));
        canvas.SetScaleFactor(c.scaleFactor);
        glm::vec2 local;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(element, c.screen, nullptr, local));
        EXPECT_THAT(local, IsNear(c.local));
    }

    // A turned element, its pivot at (470, 880): 20 pixels to the right are 10 units down its own y.
    element.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    glm::vec2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(element, {490.0f, 880.0f}, nullptr, local));
    EXPECT_THAT(local, IsNear(glm::vec2(0.0f, -10.0f)));
}

// The canvas is drawn through the camera, yet a pixel still counts as one canvas unit from the
// screen's middle: (297, 528) - (270, 480) = (27, 48).
TEST_F(RectTransformUtilityTest, CameraCanvasMapsScreenPixelsLikeAnOverlay) {
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    engine::RectTransform& element = Element({0.0f, 0.0f}, {100.0f, 100.0f});
    glm::vec2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(element, {297.0f, 528.0f}, &camera, local));
    EXPECT_THAT(local, IsNear(glm::vec2(27.0f, 48.0f)));
    glm::vec3 world;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(element, {297.0f, 528.0f}, &camera, world));
    // Going back through the camera returns the same pixel; the third value is the distance from
    // the camera to the canvas plane, 100.
    EXPECT_THAT(camera.WorldToScreenPoint(world), IsNear(glm::vec3(297.0f, 528.0f, 100.0f)));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(element, {300.0f, 500.0f}, &camera));
    // Pixel 320 is exactly 50 to the right of the middle, on the edge of the 100 wide element, and
    // the right edge counts as outside.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(element, {320.0f, 500.0f}, &camera));
}

TEST_F(RectTransformUtilityTest, MissedPlanesAnswerFalseAndZero) {
    engine::RectTransform& edgeOn = Element({0.0f, 0.0f}, {100.0f, 100.0f});
    edgeOn.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    // Starts at 7 so that the zero expected after a miss must have been written by the call.
    glm::vec2 local(7.0f);
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(edgeOn, {270.0f, 480.0f}, nullptr, local));
    EXPECT_EQ(local, glm::vec2(0.0f));

    // An element behind the camera is not seen; without a camera the overlay sees any depth.
    engine::RectTransform& behind = Element({0.0f, 0.0f}, {100.0f, 100.0f});
    // The camera stands at z -10 and looks towards larger z, so z -20 is behind it.
    behind.SetPosition({0.0f, 0.0f, -20.0f});
    local = glm::vec2(7.0f);
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(behind, {270.0f, 480.0f}, &camera, local));
    EXPECT_EQ(local, glm::vec2(0.0f));
    EXPECT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(behind, {280.0f, 480.0f}, nullptr, local));
    // SetPosition put the pivot at world (0, 0), which is the screen's lower left corner in the
    // overlay, so the local point equals the pixel.
    EXPECT_THAT(local, IsNear(glm::vec2(280.0f, 480.0f)));
}

} // namespace
