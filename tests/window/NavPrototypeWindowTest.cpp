/*
 * Loads the prototype scene in a window, draws three frames and checks the colours at three world
 * points. A render pass copies the frame and its size into the test's locals; the camera then
 * turns each world point into screen pixels, where the colour is looked up. Most checks weigh one
 * channel against another rather than expect exact colours.
 */
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FramePixels.h"
#include "TestWindowSettings.h"

#include "devtools/navproto/NavPrototypeScene.h"
#include "engine/Engine.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

namespace {

using testing_support::Pixel;

// The prototype scene in a real window: the ground green, the wall brown, the character red.
TEST(NavPrototypeWindow, DrawsTheSceneFromAbove) {
    engine::SdlPlatform platform(testing_support::TestWindowSettings());
    ASSERT_TRUE(platform.IsReady());
    engine::Engine engine(platform);
    game::NavPrototypeScene::Register();
    engine::SceneManager::LoadScene(game::NavPrototypeScene::NAME);

    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    // The pass writes to the locals above by reference, and each run replaces the last frame's
    // pixels, so the checks see the newest frame.
    engine.AddRenderPass([&](engine::Painter& painter) {
        width = painter.Width();
        height = painter.Height();
        pixels = painter.ReadPixels();
        if (const char* path = std::getenv("NAV_PROTOTYPE_PNG")) painter.SavePng(path);
    });
    for (int i = 0; i < 3; ++i) engine.Tick();
    ASSERT_FALSE(pixels.empty());
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const auto at = [&](glm::vec3 world) {
        // The lookup does no bounds check, so a point passed here must project inside the frame.
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        return testing_support::At(pixels, width, height, static_cast<int>(s.x), static_cast<int>(s.y));
    };
    const Pixel ground = at({3.5f, 0.0f, -2.0f});
    EXPECT_GT(ground.G, ground.R);
    EXPECT_GT(ground.G, ground.B);
    const Pixel wall = at({-1.0f, 2.5f, -5.0f});
    EXPECT_GT(wall.R, wall.B);
    EXPECT_LT(wall.G, ground.G);
    const Pixel player = at({0.0f, 0.5f, -7.0f});
    EXPECT_GT(player.R, 200);
    EXPECT_LT(player.G, 120);
}

} // namespace
