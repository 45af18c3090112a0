/*
 * Checks where a canvas places its RectTransform in each render mode. An overlay spans the screen
 * in pixels, a camera canvas fills the view on a plane in front of its camera, and nested or
 * world-space canvases keep the placement they were given. The tests make a canvas, change its
 * mode, scale or camera, mostly run a frame with Tick, and compare size, position and corners. The
 * expected numbers start from a screen of 540 x 960.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "support/GeometryMatchers.h"
#include "support/LogCapture.h"

namespace {

using testing_support::IsNear;

class CanvasTest : public testing_support::EngineTest {
protected:
    engine::Canvas& MakeCanvas(const std::string& name) {
        return engine::CreateGameObject(name).AddComponent<engine::Canvas>();
    }
};

TEST_F(CanvasTest, OverlayCoversTheScreenInPixelsOverTheScaleFactor) {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    engine::RectTransform& rect = canvas.GetRectTransform();
    // MakeCanvas adds only a Canvas, so the RectTransform must come with it and be the one found
    // on the object.
    EXPECT_EQ(canvas.GetGameObject().GetComponent<engine::RectTransform>(), &rect);
    EXPECT_TRUE(canvas.IsRootCanvas());
    for (const float scaleFactor : {1.0f, 2.0f}) {
        SCOPED_TRACE(scaleFactor);
        canvas.SetScaleFactor(scaleFactor);
        // At scale factor 2 the size is 270 x 480 units while the corners stay at 540 x 960
        // pixels. No Tick runs in this loop, so a new factor has to show at once.
        EXPECT_THAT(rect.SizeDelta(), IsNear(glm::vec2(540.0f, 960.0f) / scaleFactor));
        const auto corners = rect.GetWorldCorners();
        EXPECT_THAT(corners[0], IsNear(glm::vec3(0.0f)));
        EXPECT_THAT(corners[2], IsNear(glm::vec3(540.0f, 960.0f, 0.0f)));
    }

    // The next frame follows a new screen size.
    platform->SetScreen(engine::ScreenInfo{800, 600, 160.0f, {0.0f, 0.0f, 800.0f, 600.0f}});
    Tick();
    EXPECT_THAT(rect.GetWorldCorners()[2], IsNear(glm::vec3(800.0f, 600.0f, 0.0f)));
    // The factor is still 2 from the last pass of the loop: 800 / 2 = 400 and 600 / 2 = 300.
    EXPECT_THAT(rect.SizeDelta(), IsNear(glm::vec2(400.0f, 300.0f)));
}

TEST_F(CanvasTest, ElementsOfAnOverlayAreAtTheirScreenPixels) {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    canvas.SetScaleFactor(2.0f);
    auto& badge = engine::CreateUIObject("Badge", &canvas.GetGameObject());
    auto& rect = static_cast<engine::RectTransform&>(badge.GetTransform());
    rect.SetAnchorMin({1.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({1.0f, 1.0f});
    rect.SetSizeDelta({40.0f, 20.0f});
    rect.SetAnchoredPosition({-10.0f, -10.0f});
    // 10 canvas units in from the top right corner are 20 pixels at the scale factor 2.
    EXPECT_THAT(rect.Position(), IsNear(glm::vec3(520.0f, 940.0f, 0.0f)));
    // The pivot is the top right corner, so the rectangle extends left and down from 520, 940. Its
    // 40 x 20 units are 80 x 40 pixels, which puts the lower left corner at 440, 900.
    EXPECT_THAT(rect.GetWorldCorners()[0], IsNear(glm::vec3(440.0f, 900.0f, 0.0f)));
}

TEST_F(CanvasTest, CameraCanvasFillsItsCamerasViewAndFollowsIt) {
    auto& cameraObject = engine::CreateGameObject("UI Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    engine::Canvas& canvas = MakeCanvas("Canvas");
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);

    engine::RectTransform& rect = canvas.GetRectTransform();
    EXPECT_THAT(rect.SizeDelta(), IsNear(glm::vec2(540.0f, 960.0f)));
    // The camera stands at z = -10 and the plane lies 100 in front of it, the distance in use
    // before SetPlaneDistance is called: -10 + 100 = 90.
    EXPECT_THAT(rect.Position(), IsNear(glm::vec3(0.0f, 0.0f, 90.0f)));
    auto corners = rect.GetWorldCorners();
    // The view reaches 5 units up and down from its centre, and 5 * 540 / 960 = 2.8125 to each
    // side.
    EXPECT_THAT(corners[0], IsNear(glm::vec3(-2.8125f, -5.0f, 90.0f)));
    // The z of a screen point is its distance from the camera, here 100, not its world z of 90.
    EXPECT_THAT(camera.WorldToScreenPoint(corners[2]), IsNear(glm::vec3(540.0f, 960.0f, 100.0f)));

    cameraObject.GetTransform().SetPosition({3.0f, 4.0f, 0.0f});
    canvas.SetPlaneDistance(50.0f);
    Tick();
    EXPECT_THAT(rect.Position(), IsNear(glm::vec3(3.0f, 4.0f, 50.0f)));
    corners = rect.GetWorldCorners();
    EXPECT_THAT(camera.WorldToScreenPoint(corners[0]), IsNear(glm::vec3(0.0f, 0.0f, 50.0f)));

    // Once the camera is gone the canvas falls back to the overlay.
    engine::Destroy(cameraObject);
    Tick(2);
    // The canvas was given a plain pointer, yet it must report null after the camera is destroyed
    // and not keep a dangling address.
    EXPECT_EQ(canvas.WorldCamera(), nullptr);
    EXPECT_THAT(rect.GetWorldCorners()[2], IsNear(glm::vec3(540.0f, 960.0f, 0.0f)));
}

TEST_F(CanvasTest, OnlyRootCanvasesArePlaced) {
    engine::Canvas& root = MakeCanvas("Root");
    auto& nestedObject = engine::CreateUIObject("Nested", &root.GetGameObject());
    auto& nested = nestedObject.AddComponent<engine::Canvas>();
    nested.GetRectTransform().SetSizeDelta({30.0f, 40.0f});
    nested.GetRectTransform().SetAnchoredPosition({5.0f, 6.0f});
    EXPECT_FALSE(nested.IsRootCanvas());
    EXPECT_EQ(&nested.RootCanvas(), &root);
    Tick();
    // Compared exactly, since the frame must not write to a nested canvas's size at all.
    EXPECT_EQ(nested.GetRectTransform().SizeDelta(), glm::vec2(30.0f, 40.0f));
    // The offset counts from the centre of the root: 270 + 5 and 480 + 6.
    EXPECT_THAT(nested.GetRectTransform().Position(), IsNear(glm::vec3(275.0f, 486.0f, 0.0f)));

    engine::Canvas& world = MakeCanvas("World");
    world.SetRenderMode(engine::RenderMode::WorldSpace);
    world.GetRectTransform().SetPosition({1.0f, 2.0f, 3.0f});
    world.GetRectTransform().SetSizeDelta({8.0f, 6.0f});
    Tick();
    EXPECT_THAT(world.GetRectTransform().Position(), IsNear(glm::vec3(1.0f, 2.0f, 3.0f)));
    EXPECT_EQ(world.GetRectTransform().SizeDelta(), glm::vec2(8.0f, 6.0f));
}

TEST_F(CanvasTest, ScaleFactorMustBePositive) {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    testing_support::LogCapture capture;
    canvas.SetScaleFactor(0.0f);
    canvas.SetScaleFactor(-1.0f);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
    // Each refused factor logs one entry, and the canvas keeps its former factor of 1.
    EXPECT_EQ(capture.Entries().size(), 2u);
    EXPECT_THAT(canvas.GetRectTransform().SizeDelta(), IsNear(glm::vec2(540.0f, 960.0f)));
}

// Follows a target in LateUpdate, as a game camera does.
struct LateMover : engine::Component {
    // Set by the test before a Tick, and applied to the transform during that frame's LateUpdate.
    glm::vec3 Next{0.0f};
    void LateUpdate() override { GetTransform().SetPosition(Next); }
};

TEST_F(CanvasTest, ACameraCanvasFollowsACameraMovedInLateUpdateInTheSameFrame) {
    // The canvas is made first, so its own callbacks would run before the camera moves.
    engine::Canvas& canvas = MakeCanvas("Canvas");
    auto& cameraObject = engine::CreateGameObject("UI Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    auto& mover = cameraObject.AddComponent<LateMover>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    canvas.SetPlaneDistance(10.0f);

    // Each x differs from the one before, so a canvas placed before the camera moved would be one
    // frame behind, for example at 2 when 5 is expected.
    for (float x : {2.0f, 5.0f, -1.0f}) {
        mover.Next = glm::vec3(x, 1.0f, 0.0f);
        Tick();
        EXPECT_THAT(canvas.GetRectTransform().Position(), IsNear(glm::vec3(x, 1.0f, 10.0f)));
    }
}

} // namespace
