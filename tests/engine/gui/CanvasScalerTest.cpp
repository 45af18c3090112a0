#include <cmath>

#include <gtest/gtest.h>

#include "support/UiFixture.h"

namespace {

using testing_support::UiTest;

class CanvasScalerTest : public UiTest {};

struct ScreenCase {
    int Width;
    int Height;
};

void ExpectRect(const engine::ScreenRect& actual, float x, float y, float w, float h) {
    EXPECT_NEAR(actual.X, x, 0.5f);
    EXPECT_NEAR(actual.Y, y, 0.5f);
    EXPECT_NEAR(actual.Width, w, 0.5f);
    EXPECT_NEAR(actual.Height, h, 0.5f);
}

// The interface is laid out on the 720 x 1280 column; at any size and aspect the whole column is
// on screen, scaled by the smaller of the two ratios, and the canvas grows along the other axis.
TEST_F(CanvasScalerTest, AnchoredRectanglesFollowTheReferenceColumnAtEverySize) {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    engine::GameObject& root = canvas.GetGameObject();
    // Stretched over the whole canvas, a bar along the top, a centred button, a corner badge
    // inset from the lower left, and the reference column itself.
    MakeImage("background", root, {0, 0}, {1, 1}, {0, 0});
    MakeImage("topbar", root, {0, 1}, {1, 1}, {0, 100}, {0, -50});
    MakeImage("button", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
    MakeImage("badge", root, {0, 0}, {0, 0}, {80, 40}, {60, 40});
    MakeImage("column", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {720, 1280});

    const ScreenCase cases[] = {
        {720, 1280},  // the reference
        {1080, 1920}, // 9:16, larger
        {540, 960},   // 9:16, smaller
        {1080, 2400}, // a tall phone
        {1536, 2048}, // a 3:4 tablet
        {1280, 720},  // landscape
        {1000, 1000}, // square
    };
    for (const ScreenCase& screen : cases) {
        SCOPED_TRACE(std::to_string(screen.Width) + "x" + std::to_string(screen.Height));
        SetScreen(screen.Width, screen.Height);
        Tick();
        const float w = static_cast<float>(screen.Width), h = static_cast<float>(screen.Height);
        const float s = std::min(w / 720.0f, h / 1280.0f);
        EXPECT_NEAR(canvas.ScaleFactor(), s, 1e-4f);

        ExpectRect(Record("background").Rect, 0, 0, w, h);
        ExpectRect(Record("topbar").Rect, 0, h - 100 * s, w, 100 * s);
        ExpectRect(Record("button").Rect, w / 2 - 100 * s, h / 2 - 100 * s, 200 * s, 200 * s);
        ExpectRect(Record("badge").Rect, 20 * s, 20 * s, 80 * s, 40 * s);
        const engine::ScreenRect column = Record("column").Rect;
        ExpectRect(column, w / 2 - 360 * s, h / 2 - 640 * s, 720 * s, 1280 * s);
        EXPECT_GE(column.XMin(), -0.5f);
        EXPECT_GE(column.YMin(), -0.5f);
        EXPECT_LE(column.XMax(), w + 0.5f);
        EXPECT_LE(column.YMax(), h + 0.5f);
    }
}

TEST_F(CanvasScalerTest, OtherMatchModes) {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    auto* scaler = canvas.GetGameObject().GetComponent<engine::CanvasScaler>();
    struct Case {
        engine::CanvasScaler::ScreenMatchMode Mode;
        float Match;
        float Expected;
    };
    // A 1440 x 1280 screen: twice the reference width, the same height.
    const Case cases[] = {
        {engine::CanvasScaler::ScreenMatchMode::Shrink, 0.0f, 2.0f},
        {engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 2.0f},
        {engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.0f},
        {engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        scaler->MatchMode = c.Mode;
        scaler->MatchWidthOrHeight = c.Match;
        EXPECT_NEAR(scaler->ScaleFor({1440.0f, 1280.0f}), c.Expected, 1e-4f);
    }
    scaler->UiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->ScaleFactor = 1.5f;
    Tick();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.5f);
}

} // namespace
