/*
 * Opens the ad and the leaderboard in English and Korean, runs a few frames of each and saves them
 * as PNG files in the current folder. Each screen gets an Engine of its own, ended by its block
 * before the next one starts on the shared platform. The ad is checked by the colour of one point,
 * the leaderboard only for having produced a frame.
 */
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestWindowSettings.h"

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Painter.h"
#include "engine/sdk/AdScreen.h"
#include "engine/sdk/LeaderboardScreen.h"
#include "engine/system/Application.h"

namespace {

struct Frame {
    std::vector<uint8_t> Pixels;
    int Width = 0;
    int Height = 0;
    // x and y from the bottom left, as the painter draws.
    bool IsCream(int x, int y) const {
        // Rows are stored from the top with four bytes a pixel, so y is flipped: in a 540 by 960
        // frame (0, 0) is row 959, byte 2071440. The point must lie inside a frame that has been
        // filled.
        const size_t i = (static_cast<size_t>(Height - 1 - y) * Width + x) * 4;
        return Pixels[i] > 240 && Pixels[i + 1] > 230 && Pixels[i + 2] > 200;
    }
};

class SystemScreenWindow : public ::testing::Test {
protected:
    static engine::SdlWindowSettings Settings() { return testing_support::TestWindowSettings(); }
    // Draws a few frames and keeps the last, saved under the name for a person to look at.
    Frame Capture(engine::Engine& engine, const std::string& name) {
        Frame frame;
        const std::string file = (std::filesystem::current_path() / name).string();
        // The pass refers to locals of this function, so an engine serves one Capture and must not
        // tick after it returns.
        engine.AddRenderPass([&](engine::Painter& painter) {
            frame.Width = painter.Width();
            frame.Height = painter.Height();
            frame.Pixels = painter.ReadPixels();
            EXPECT_TRUE(painter.SavePng(file));
        });
        // Every tick overwrites both the pixels and the file, which leaves the third frame in
        // each.
        for (int i = 0; i < 3; ++i) engine.Tick();
        return frame;
    }
    engine::SdlPlatform platform{Settings()};
};

TEST_F(SystemScreenWindow, TheAdAndTheLeaderboardDrawAsFinishedScreens) {
    ASSERT_TRUE(platform.IsReady());
    for (auto language : {engine::SystemLanguage::English, engine::SystemLanguage::Korean}) {
        const std::string suffix = language == engine::SystemLanguage::Korean ? "-ko" : "-en";
        {
            engine::Engine engine(platform);
            engine::Application::SetSystemLanguage(language);
            engine::sdk::AdScreen::Open([](engine::sdk::AdOutcome) {});
            const Frame frame = Capture(engine, "window-ad-screen" + suffix + ".png");
            // Stops the test before IsCream indexes an empty buffer. At 540 by 960 the point below
            // is (470, 259); the height is multiplied first because 27 / 100 alone is 0 in
            // integers.
            ASSERT_FALSE(frame.Pixels.empty());
            // The card's cream text area below its picture, right of the tagline.
            EXPECT_TRUE(frame.IsCream(frame.Width / 2 + 200, frame.Height * 27 / 100));
        }
        {
            engine::Engine engine(platform);
            engine::Application::SetSystemLanguage(language);
            engine::sdk::LeaderboardScreen::Open({{"Mochi", 84, false}, {"Hana", 62, false}, {"You", 40, true},
                                                  {"Leo", 36, false}, {"Sora", 20, false}});
            const Frame frame = Capture(engine, "window-leaderboard-screen" + suffix + ".png");
            ASSERT_FALSE(frame.Pixels.empty());
        }
    }
}

} // namespace
