/*
 * Runs the engine in a real SDL window and checks both directions: what is painted comes back as
 * pixels, and what SDL reports reaches Input. Each test builds its own Engine on the fixture's
 * platform, which outlives it because the engine is a local of the test body. Render passes and
 * pushed events take effect only in Tick, so every check follows one.
 */
#include <cstdint>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "FramePixels.h"
#include "TestWindowSettings.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Painter.h"

namespace {

using testing_support::At;
using testing_support::Pixel;

class SdlWindow : public ::testing::Test {
protected:
    static engine::SdlWindowSettings Settings() { return testing_support::TestWindowSettings(); }
    engine::SdlPlatform platform{Settings()};
};

TEST_F(SdlWindow, DrawsAFrameInPortraitAndReadsItBack) {
    ASSERT_TRUE(platform.IsReady());
    engine::Engine engine(platform);
    engine.ClearColor = engine::Color::FromBytes(10, 20, 30);

    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    engine.AddRenderPass([&](engine::Painter& renderer) {
        renderer.FillRect({0, 0, 100, 50}, engine::Color::FromBytes(250, 200, 0));
        width = renderer.Width();
        height = renderer.Height();
        // Read inside the pass and after FillRect, so the copy already holds the rectangle.
        pixels = renderer.ReadPixels();
    });
    engine.Tick();

    EXPECT_EQ(engine::Screen::Width(), 540);
    EXPECT_EQ(engine::Screen::Height(), 960);
    // Fatal checks from here to the buffer size, because the pixel lookups below index by these
    // numbers: 540 * 960 * 4 = 2073600 bytes.
    ASSERT_EQ(width, 540);
    ASSERT_EQ(height, 960);
    ASSERT_EQ(pixels.size(), static_cast<size_t>(width) * height * 4);
    EXPECT_EQ(At(pixels, width, height, 5, 5), (Pixel{250, 200, 0})) << "the rectangle sits at the bottom left";
    // The 100 by 50 rectangle covers columns 0 to 99 and rows 0 to 49, so this is its far corner;
    // (100, 5) and (5, 50) are the first pixels past its right and top edges.
    EXPECT_EQ(At(pixels, width, height, 99, 49), (Pixel{250, 200, 0}));
    EXPECT_EQ(At(pixels, width, height, 100, 5), (Pixel{10, 20, 30}));
    EXPECT_EQ(At(pixels, width, height, 5, 50), (Pixel{10, 20, 30}));
    EXPECT_EQ(At(pixels, width, height, 539, 959), (Pixel{10, 20, 30}));
}

TEST_F(SdlWindow, EscapeIsTheBackKeyAndTheMouseATouch) {
    ASSERT_TRUE(platform.IsReady());
    engine::Engine engine(platform);
    engine.Tick(); // takes in the pointer's entry into the new window
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&key);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 20;
    press.button.y = 900; // window rows count from the top
    SDL_PushEvent(&press);
    engine.Tick();

    EXPECT_TRUE(engine::Input::BackKeyDown());
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    if (!engine::Input::TouchSupported()) {
        ASSERT_EQ(engine::Input::TouchCount(), 1);
        const engine::Touch touch = engine::Input::GetTouch(0);
        EXPECT_EQ(touch.Phase, engine::TouchPhase::Began);
        EXPECT_FLOAT_EQ(touch.Position.x, 20.0f);
        // 960 - 900 = 60: the window's height less the row sent in the event.
        EXPECT_FLOAT_EQ(touch.Position.y, 60.0f) << "pixel rows count from the bottom";
    }
    // No key-up event was pushed, so the flag has to drop by the passing of a frame, not by a
    // release.
    engine.Tick();
    EXPECT_FALSE(engine::Input::BackKeyDown()) << "down for one frame only";
}

} // namespace
