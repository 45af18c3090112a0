#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "FramePixels.h"
#include "TestWindowSettings.h"

#include "engine/Engine.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasScaler.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprite.h"

namespace {

using testing_support::At;
using testing_support::Pixel;

class DrawingWindow : public ::testing::Test {
protected:
    static engine::SdlWindowSettings Settings() { return testing_support::TestWindowSettings(); }
    engine::SdlPlatform platform{Settings()};
};

// A real frame: a world sprite from an SVG under the camera, a glow, and a canvas text that
// mixes Hangul and Latin with an outline. The frame is saved as a PNG beside the tests.
TEST_F(DrawingWindow, DrawsHangulAndLatinTextOverAWorldSpriteAndSavesTheFrame) {
    ASSERT_TRUE(platform.IsReady());
    engine::Engine engine(platform);
    engine.ClearColor = engine::Color::FromBytes(28, 40, 74);

    engine::GameObject& cameraObject = engine::CreateGameObject("Main Camera");
    cameraObject.Tag = engine::Camera::MAIN_CAMERA_TAG;
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject.AddComponent<engine::Camera>().OrthographicSize = 4.8f; // 100 pixels a unit

    engine::GameObject& crate = engine::CreateGameObject("Crate");
    crate.GetTransform().SetPosition({0.0f, -2.0f, 0.0f});
    auto& sprite = crate.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(engine::Sprite::Load(std::string(CRITTER_TEST_FIXTURES_DIR) + "/art/crate.svg", 60.0f));
    ASSERT_NE(sprite.GetSprite(), nullptr);
    engine::GameObject& lamp = engine::CreateGameObject("Lamp");
    lamp.GetTransform().SetPosition({1.5f, 3.0f, 0.0f});
    auto& light = lamp.AddComponent<engine::Light>();
    light.LightColor = engine::Color::FromBytes(255, 220, 150);
    light.Range = 1.2f;
    light.Intensity = 1.5f;

    engine::GameObject& canvasObject = engine::CreateGameObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    canvasObject.AddComponent<engine::CanvasScaler>();
    engine::GameObject& labelObject = engine::CreateUIObject("Label", &canvasObject);
    auto& rect = static_cast<engine::RectTransform&>(labelObject.GetTransform());
    rect.SetSizeDelta({640, 300});
    rect.SetAnchoredPosition({0, 200});
    auto& label = labelObject.AddComponent<engine::Text>();
    label.SetText("최고 기록 Best 128m\n크레인 Critter Crane");
    label.Style = engine::FontStyle::Bold;
    label.FontSize = 56;
    label.Alignment = engine::TextAnchor::MiddleCenter;
    label.GraphicColor = engine::Color::FromBytes(255, 244, 214);
    label.OutlineWidth = 4.0f;
    label.OutlineColor = engine::Color::FromBytes(70, 40, 20);

    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    std::filesystem::create_directories("window_frames");
    const std::string file = (std::filesystem::current_path() / "window_frames" / "text-frame.png").string();
    bool saved = false;
    engine.AddRenderPass([&](engine::Painter& painter) {
        width = painter.Width();
        height = painter.Height();
        pixels = painter.ReadPixels();
        saved = painter.SavePng(file);
    });
    engine.Tick();
    engine.Tick();

    ASSERT_TRUE(saved);
    ASSERT_EQ(pixels.size(), static_cast<size_t>(width) * height * 4);
    // The text's box: 640 x 300 canvas units at 540/720 of a pixel each, centred 150 px up.
    const int boxLeft = 30, boxRight = 510, boxBottom = 480 + 150 - 112, boxTop = 480 + 150 + 112;
    int light_ = 0, dark = 0;
    int leftHalf = 0;
    for (int y = boxBottom; y < boxTop; ++y)
        for (int x = boxLeft; x < boxRight; ++x) {
            const Pixel p = At(pixels, width, height, x, y);
            if (p.R > 230 && p.G > 220 && p.B > 180) {
                ++light_;
                if (x < 270) ++leftHalf;
            }
            if (p.R > 55 && p.R < 90 && p.G > 28 && p.G < 55 && p.B < 35) ++dark;
        }
    EXPECT_GT(light_, 3000) << "the glyphs";
    EXPECT_GT(dark, 1500) << "their outline";
    EXPECT_GT(leftHalf, 1000) << "both halves of the lines carry glyphs";

    // The crate: its orange body around world (0, -2), screen (270, 280).
    const Pixel body = At(pixels, width, height, 270 - 40, 280 + 20);
    EXPECT_GT(body.R, 200);
    EXPECT_GT(body.G, 130);
    EXPECT_LT(body.B, 110);
    // The glow brightens the sky around the lamp.
    const Pixel glow = At(pixels, width, height, 270 + 150, 480 + 300);
    EXPECT_GT(glow.R, 28 + 40);

    // The saved file reads back at the frame's size.
    SDL_Surface* image = IMG_Load(file.c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, width);
    EXPECT_EQ(image->h, height);
    SDL_FreeSurface(image);
}

// A resize lays the interface out again and rasterises its text and pictures anew at the new
// size, once; frames after that upload nothing.
TEST_F(DrawingWindow, AResizeRelaysAndRerasterisesOnce) {
    ASSERT_TRUE(platform.IsReady());
    engine::Engine engine(platform);
    engine::GameObject& canvasObject = engine::CreateGameObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    canvasObject.AddComponent<engine::CanvasScaler>();
    engine::GameObject& iconObject = engine::CreateUIObject("Icon", &canvasObject);
    static_cast<engine::RectTransform&>(iconObject.GetTransform()).SetSizeDelta({240, 240});
    iconObject.AddComponent<engine::Image>().SetSprite(
        engine::Sprite::Load(std::string(CRITTER_TEST_FIXTURES_DIR) + "/art/crate.svg"));
    engine::GameObject& labelObject = engine::CreateUIObject("Label", &canvasObject);
    static_cast<engine::RectTransform&>(labelObject.GetTransform()).SetSizeDelta({600, 100});
    auto& label = labelObject.AddComponent<engine::Text>();
    label.SetText("높이 Height");
    label.FontSize = 48;

    int64_t uploads = 0;
    engine::SdlPainter* painter = nullptr;
    engine.AddRenderPass([&](engine::Painter& p) { painter = dynamic_cast<engine::SdlPainter*>(&p); });
    engine.Tick();
    engine.Tick();
    ASSERT_NE(painter, nullptr);
    uploads = painter->Uploads();
    EXPECT_EQ(uploads, 2) << "one picture and one text";
    EXPECT_EQ(label.Image().Settings().PixelSize, 36) << "48 units at 540/720";
    engine.Tick();
    EXPECT_EQ(painter->Uploads(), uploads) << "an unchanged frame uploads nothing";

    SDL_SetWindowSize(platform.NativeWindow(), 360, 640);
    for (int i = 0; i < 10 && engine::Screen::Width() != 360; ++i) {
        SDL_Delay(20);
        engine.Tick();
    }
    ASSERT_EQ(engine::Screen::Width(), 360);
    engine.Tick();
    EXPECT_EQ(label.Image().Settings().PixelSize, 24);
    EXPECT_EQ(painter->Uploads(), uploads + 2);
    engine.Tick();
    engine.Tick();
    EXPECT_EQ(painter->Uploads(), uploads + 2);
}

// A draw that lands wholly outside the window makes no pixels and rasterises nothing; one that
// reaches in, by its edge or by turning about its pivot, is drawn.
TEST_F(DrawingWindow, OnlyDrawsThatReachTheWindowRasteriseTheirPicture) {
    ASSERT_TRUE(platform.IsReady());
    engine::Engine engine(platform);
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                            R"(<rect width="100" height="100" fill="#e04040"/></svg>)";
    struct Case {
        const char* What;
        engine::ScreenRect Where; // from the window's size: x and y as multiples of it
        float Rotation;
        glm::vec2 Pivot;
        int Rasters;
    };
    const Case cases[] = {
        {"above the window", {0.0f, 1.0f, 100, 100}, 0.0f, {0.5f, 0.5f}, 0},
        {"left of the window", {-1.0f, 0.0f, 100, 100}, 0.0f, {0.5f, 0.5f}, 0},
        {"its edge inside", {0.0f, 1.0f, 100, 100}, 0.0f, {0.5f, 0.5f}, 1},
        {"turned in about a pivot inside", {0.0f, 1.0f, 100, 100}, 1.2f, {0.5f, -0.5f}, 1},
    };
    for (const Case& c : cases) {
        auto picture = engine::Picture::FromSvgText(c.What, svg);
        ASSERT_NE(picture, nullptr);
        engine.AddRenderPass([&, picture](engine::Painter& painter) {
            engine::DrawRequest request;
            request.Kind = engine::DrawKind::Picture;
            request.Picture = picture.get();
            const float w = static_cast<float>(painter.Width()), h = static_cast<float>(painter.Height());
            request.Destination = {c.Where.X * w, c.Where.Y * h, c.Where.Width, c.Where.Height};
            if (c.Rasters == 1 && c.Rotation == 0.0f) request.Destination.Y -= 10.0f;
            request.Rotation = c.Rotation;
            request.Pivot = c.Pivot;
            request.Tint = engine::Color::FromBytes(255, 255, 255);
            painter.Draw(request);
        });
        engine.Tick();
        EXPECT_EQ(picture->RasterCount(), c.Rasters) << c.What;
    }
}

// Draws one picture in a render pass each frame, prepared as the frame's requests are, and keeps
// the frame's pixels; tells whether the painter had it ready before drawing.
struct OnePicture {
    const engine::Picture* Drawn = nullptr;
    float Side = 100.0f;
    bool Draw = true;
    bool ReadyBeforeDrawing = false;
    std::vector<uint8_t> Pixels;
    int Width = 0, Height = 0;

    explicit OnePicture(engine::Engine& engine) {
        engine.AddRenderPass([this](engine::Painter& painter) {
            engine::DrawRequest request;
            request.Kind = engine::DrawKind::Picture;
            request.Picture = Drawn;
            request.Destination = {20.0f, 20.0f, Side, Side};
            request.Tint = engine::Color::FromBytes(255, 255, 255);
            ReadyBeforeDrawing = painter.IsReady(request);
            if (!Draw) return;
            painter.PrepareFrame({request});
            painter.Draw(request);
            Width = painter.Width();
            Height = painter.Height();
            Pixels = painter.ReadPixels();
        });
    }
    Pixel At(int x, int y) const { return testing_support::At(Pixels, Width, Height, x, y); }

    // Once the workers have made the picture's size, the frame matches the reference picture
    // drawn at that size from the start.
    void ExpectDrawnAtItsOwnSize(engine::Engine& engine, const engine::Picture& picture,
                                 const engine::Picture& reference) {
        const int side = static_cast<int>(Side);
        const auto watchdog = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!picture.IsReady(side, side) && std::chrono::steady_clock::now() < watchdog) engine.Tick();
        ASSERT_TRUE(picture.IsReady(side, side)) << "watchdog: its own size was never made";
        engine.Tick();
        engine.Tick();
        const std::vector<uint8_t> rested = Pixels;
        Drawn = &reference;
        engine.Tick();
        EXPECT_EQ(rested, Pixels) << "the picture is drawn at its own size, as if it had been so from the start";
    }
};

// A picture growing a step each frame (a window popping in) is drawn every frame, from the last
// texture made while a worker makes the new size, and once it rests its own size is made and drawn:
// the frame then matches the picture drawn at that size from the start.
TEST_F(DrawingWindow, APictureThatGrowsIsDrawnThroughoutAndSharpWhereItRests) {
    ASSERT_TRUE(platform.IsReady());
    engine::Engine engine(platform);
    engine.ClearColor = engine::Color::FromBytes(0, 0, 0);
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                            R"(<rect width="100" height="100" fill="#2060e0"/>)"
                            R"(<circle cx="50" cy="50" r="30" fill="#f0c020"/></svg>)";
    auto growing = engine::Picture::FromSvgText("growing", svg);
    auto reference = engine::Picture::FromSvgText("reference", svg);
    ASSERT_NE(growing, nullptr);
    ASSERT_NE(reference, nullptr);
    OnePicture one(engine);
    one.Drawn = growing.get();
    engine.Tick();
    for (int step = 1; step <= 12; ++step) {
        one.Side = 100.0f + 25.0f * static_cast<float>(step);
        engine.Tick();
        // The middle of the picture shows its circle, and its corner the square, at every step.
        const int middle = 20 + static_cast<int>(one.Side / 2.0f), corner = 20 + static_cast<int>(one.Side * 0.05f);
        EXPECT_EQ(one.At(middle, middle), (Pixel{240, 192, 32})) << "step " << step;
        EXPECT_EQ(one.At(corner, corner), (Pixel{32, 96, 224})) << "step " << step;
    }
    one.ExpectDrawnAtItsOwnSize(engine, *growing, *reference);
}

// A picture slow to rasterise: a square under hundreds of see-through discs of its own colour, with
// the yellow disc on top (about a third of a second at 400 pixels a side).
std::string SlowSvg() {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                      R"(<rect width="100" height="100" fill="#2060e0"/>)";
    for (int i = 0; i < 400; ++i) {
        const int x = (i * 37) % 100, y = (i * 61) % 100, r = 20 + (i * 13) % 25;
        svg += "<circle cx='" + std::to_string(x) + "' cy='" + std::to_string(y) + "' r='" + std::to_string(r) +
               "' fill='#2060e0' fill-opacity='0.5'/>";
    }
    return svg + R"(<circle cx="50" cy="50" r="30" fill="#f0c020"/></svg>)";
}

// The painter tells a picture ready for a window held back until it is once some size of it is
// made; drawn at a size still on its way, a size made ahead stands in, so the frame waits on
// nothing, and the picture's own size is drawn once made.
TEST_F(DrawingWindow, APictureMadeAheadStandsInForASizeStillOnItsWay) {
    ASSERT_TRUE(platform.IsReady());
    engine::Engine engine(platform);
    engine.ClearColor = engine::Color::FromBytes(0, 0, 0);
    auto slow = engine::Picture::FromSvgText("slow", SlowSvg());
    auto reference = engine::Picture::FromSvgText("reference", SlowSvg());
    ASSERT_NE(slow, nullptr);
    ASSERT_NE(reference, nullptr);
    OnePicture one(engine);
    one.Drawn = slow.get();
    one.Side = 400.0f;
    one.Draw = false;
    engine.Tick();
    EXPECT_FALSE(one.ReadyBeforeDrawing) << "no size of it is made";

    slow->Prepare(40, 40);
    const auto watchdog = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!slow->IsReady(40, 40) && std::chrono::steady_clock::now() < watchdog) SDL_Delay(5);
    ASSERT_TRUE(slow->IsReady(40, 40)) << "watchdog: the size made ahead was never made";
    engine.Tick();
    EXPECT_TRUE(one.ReadyBeforeDrawing) << "a size made ahead can stand in";

    one.Draw = true;
    engine.Tick();
    EXPECT_FALSE(slow->IsReady(400, 400)) << "the frame did not wait for its own size";
    EXPECT_EQ(one.At(220, 220), (Pixel{240, 192, 32})) << "drawn from the size made ahead";
    one.ExpectDrawnAtItsOwnSize(engine, *slow, *reference);
}

} // namespace
