#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Text.h"
#include "engine/object/Transform.h"
#include "engine/render/TextImage.h"
#include "support/UiFixture.h"

namespace {

using testing_support::UiTest;

class PictureAndTextCacheTest : public UiTest {
protected:
    PictureAndTextCacheTest() {
        SetScreen(720, 1280);
        recording->RasterisePictures = true;
    }

    engine::Text& MakeText(engine::GameObject& parent, const std::string& text) {
        engine::GameObject& object = engine::CreateUIObject("label", &parent);
        auto& rect = static_cast<engine::RectTransform&>(object.GetTransform());
        rect.SetSizeDelta({400, 100});
        engine::Text& label = object.AddComponent<engine::Text>();
        label.SetText(text);
        return label;
    }
};

// A picture is rasterised at the size it is drawn and kept: frames that draw it at that size
// again rasterise nothing, a new size (a resize) rasterises once more, and going back finds the
// kept pixels.
TEST_F(PictureAndTextCacheTest, PicturesRasteriseOncePerDrawnSize) {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    engine::Image& image = MakeImage("icon", canvas.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100});
    const engine::Picture& picture = *image.GetSprite()->GetTexture();
    Tick();
    ASSERT_EQ(picture.RasterCount(), 1);
    SDL_Surface* pixels = picture.Raster(200, 100);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->w, 200);
    EXPECT_EQ(pixels->h, 100);
    // Stretched to the rectangle, not kept at its own proportions: the right edge is painted.
    const auto* bytes = static_cast<const uint8_t*>(pixels->pixels);
    EXPECT_EQ(bytes[50 * pixels->pitch + 195 * 4 + 3], 255);

    const int64_t before = engine::Picture::TotalRasterCount();
    Tick(10);
    EXPECT_EQ(picture.RasterCount(), 1);
    EXPECT_EQ(engine::Picture::TotalRasterCount(), before);

    SetScreen(1080, 1920);
    Tick(3);
    EXPECT_EQ(picture.RasterCount(), 2);
    EXPECT_EQ(picture.Raster(300, 150)->w, 300);

    SetScreen(720, 1280);
    Tick();
    EXPECT_EQ(picture.RasterCount(), 2);

    // A fill that changes does not change the picture's size: no new pixels either.
    image.Type = engine::Image::ImageType::Filled;
    for (float fill : {0.1f, 0.5f, 0.9f}) {
        image.SetFillAmount(fill);
        Tick();
    }
    EXPECT_EQ(picture.RasterCount(), 2);
}

// A picture's own size comes from its root element: width and height in pixels, else the view
// box; a stretched raster keeps the rest of the element and the drawing.
TEST(PictureSize, ReadFromTheRootElement) {
    struct Case {
        const char* Root;
        int Width, Height; // 0: not a picture
    } cases[] = {
        {"<svg width=\"120\" height=\"80\">", 120, 80},
        {"<svg width='120px' height = '80.4px' >", 120, 80},
        {"<svg\n  viewBox=\"0 0 64,32\">", 64, 32},
        {"<svg width=\"10em\" height=\"5em\" viewBox=\"-5 -5 30 15\">", 30, 15},
        {"<svg stroke-width=\"3\" viewBox=\"0 0 50 40\" data-height=\"9\">", 50, 40},
        {"<svg width=\"20\">", 0, 0},
        {"<svg viewBox=\"0 0 wide tall\">", 0, 0},
        {"<rect width=\"10\" height=\"10\">", 0, 0},
    };
    for (const Case& c : cases) {
        const std::string svg = std::string("<?xml version=\"1.0\"?>") + c.Root +
                                "<rect width=\"100%\" height=\"100%\" fill=\"#123456\"/></svg>";
        auto picture = engine::Picture::FromSvgText("case", svg);
        if (c.Width == 0) {
            EXPECT_EQ(picture, nullptr) << c.Root;
            continue;
        }
        ASSERT_NE(picture, nullptr) << c.Root;
        EXPECT_EQ(picture->Width(), c.Width) << c.Root;
        EXPECT_EQ(picture->Height(), c.Height) << c.Root;
        SDL_Surface* pixels = picture->Raster(30, 90);
        ASSERT_NE(pixels, nullptr) << c.Root;
        const auto* corner = static_cast<const uint8_t*>(pixels->pixels) + 88 * pixels->pitch + 28 * 4;
        EXPECT_EQ(corner[0], 0x12) << c.Root;
        EXPECT_EQ(corner[3], 255) << c.Root;
    }
}

// A bitmap is decoded once when loaded and drawn at any size from those pixels; the same path
// gives the same picture while it is held; a missing file gives none.
TEST_F(PictureAndTextCacheTest, PngPicturesDecodeOnceAndLoadsAreShared) {
    const std::string file = ::testing::TempDir() + "render_cache_test.png";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 24, 12, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 50, 50, 255));
    ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0);
    SDL_FreeSurface(surface);

    engine::PicturePtr picture = engine::Picture::Load(file);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Format(), engine::PictureFormat::Png);
    EXPECT_EQ(picture->Width(), 24);
    EXPECT_EQ(picture->Height(), 12);
    EXPECT_EQ(engine::Picture::Load(file), picture);
    EXPECT_EQ(picture->Raster(240, 120), picture->Raster(24, 12));
    EXPECT_EQ(picture->RasterCount(), 1);

    EXPECT_EQ(engine::Picture::Load(::testing::TempDir() + "no_such_picture.svg"), nullptr);
    EXPECT_EQ(engine::Picture::Load(::testing::TempDir() + "no_such_picture.png"), nullptr);
}

TEST_F(PictureAndTextCacheTest, TextRebuildsOnlyWhenWhatItShowsChanges) {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    engine::Text& label = MakeText(canvas.GetGameObject(), "Score 12 점수");
    auto& group = label.GetGameObject().AddComponent<engine::CanvasGroup>();
    Tick();
    ASSERT_EQ(label.Image().RebuildCount(), 1);
    ASSERT_NE(label.Image().Surface(), nullptr);

    const int64_t before = engine::TextImage::TotalRebuildCount();
    Tick(10);
    // Setting the same string, fading and moving show the same picture.
    label.SetText("Score 12 점수");
    group.Alpha = 0.5f;
    label.GetRectTransform().SetAnchoredPosition({30, 40});
    Tick(2);
    EXPECT_EQ(label.Image().RebuildCount(), 1);
    EXPECT_EQ(engine::TextImage::TotalRebuildCount(), before);
    EXPECT_FLOAT_EQ(Record("Score 12 점수").Alpha, 0.5f);

    struct Change {
        const char* What;
        std::function<void()> Apply;
    };
    const Change changes[] = {
        {"string", [&] { label.SetText("Score 13 점수"); }},
        {"size", [&] { label.FontSize = 40; }},
        {"colour", [&] { label.GraphicColor = engine::Color{1.0f, 0.8f, 0.2f, 1.0f}; }},
        {"outline", [&] { label.OutlineWidth = 2.0f; }},
        {"alignment", [&] { label.Alignment = engine::TextAnchor::MiddleCenter; }},
        {"box", [&] { label.GetRectTransform().SetSizeDelta({300, 100}); }},
        {"screen size", [&] { SetScreen(1080, 1920); }},
    };
    int expected = 1;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.What);
        change.Apply();
        Tick(3);
        ++expected;
        EXPECT_EQ(label.Image().RebuildCount(), expected);
    }
}

// A text whose size on screen moves from frame to frame (a punch, a pop-in) is drawn from the
// picture it has, scaled, while that needs growing by no more than MAX_STAND_IN_GROWTH, and made
// once where it comes to rest; a larger jump, or a new string, is made at once.
TEST_F(PictureAndTextCacheTest, ATextChangingSizeEachFrameIsDrawnScaledAndMadeWhereItRests) {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    engine::Text& label = MakeText(canvas.GetGameObject(), "Hi");
    label.FontSize = 40;
    engine::Transform& transform = label.GetGameObject().GetTransform();
    Tick();
    ASSERT_EQ(label.Image().RebuildCount(), 1);
    const float madeWidth = Record("Hi").Rect.Width;

    for (const float scale : {0.5f, 0.8f, 1.1f, 1.2f}) {
        SCOPED_TRACE(scale);
        transform.SetLocalScale(glm::vec3(scale));
        Tick();
        EXPECT_EQ(label.Image().RebuildCount(), 1);
        EXPECT_NEAR(Record("Hi").Rect.Width, madeWidth * scale, 1.0f);
    }
    Tick();
    EXPECT_EQ(label.Image().RebuildCount(), 2) << "made again where it rests";
    EXPECT_EQ(label.Image().Settings().PixelSize, 48);
    EXPECT_NEAR(Record("Hi").Rect.Width, label.Image().Size().x, 0.5f);

    transform.SetLocalScale(glm::vec3(1.8f));
    Tick();
    EXPECT_EQ(label.Image().RebuildCount(), 3) << "grown by 1.5, it is made at once";
    EXPECT_EQ(label.Image().Settings().PixelSize, 72);
    transform.SetLocalScale(glm::vec3(1.7f));
    label.SetText("Ho");
    Tick();
    EXPECT_EQ(label.Image().RebuildCount(), 4) << "a new string is made at once";
    EXPECT_EQ(label.Image().Settings().Text, "Ho");
}

// The text's picture is made at its size on screen: a larger screen gives a larger font size.
TEST_F(PictureAndTextCacheTest, TextIsRasterisedAtItsScreenSizeAndAligned) {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    engine::Text& label = MakeText(canvas.GetGameObject(), "Hi");
    label.FontSize = 30;
    label.Alignment = engine::TextAnchor::MiddleCenter;
    Tick();
    EXPECT_EQ(label.Image().Settings().PixelSize, 30);
    const engine::DrawRecord small = Record("Hi");
    EXPECT_NEAR(small.Rect.Center().x, 360.0f, 1.0f);
    EXPECT_NEAR(small.Rect.Center().y, 640.0f, 1.0f);

    SetScreen(1440, 2560);
    Tick();
    EXPECT_EQ(label.Image().Settings().PixelSize, 60);
    EXPECT_EQ(label.Image().Settings().Box, glm::ivec2(800, 200));
    EXPECT_NEAR(Record("Hi").Rect.Center().x, 720.0f, 1.0f);

    label.Alignment = engine::TextAnchor::LowerRight;
    Tick();
    const engine::DrawRecord corner = Record("Hi");
    EXPECT_NEAR(corner.Rect.XMax(), 1120.0f, 1.0f);
    EXPECT_NEAR(corner.Rect.YMin(), 1180.0f, 1.0f);
}

// Wrapping breaks at spaces to fit the box's width, and a word wider than the box between its
// letters; Hangul and Latin lay out alike.
TEST_F(PictureAndTextCacheTest, WrappingFitsTheWidth) {
    engine::TextSettings settings;
    settings.PixelSize = 32;
    settings.Text = "안녕하세요 Critter Crane 친구들";
    const glm::ivec2 line = engine::TextImage::Measure(settings, 0);
    ASSERT_GT(line.x, 0);
    const glm::ivec2 wrapped = engine::TextImage::Measure(settings, line.x / 2);
    EXPECT_LE(wrapped.x, line.x / 2);
    EXPECT_GE(wrapped.y, 2 * line.y - 8);

    settings.Text = "가나다라마바사아자차카타파하";
    const glm::ivec2 broken = engine::TextImage::Measure(settings, 100);
    EXPECT_LE(broken.x, 100);
    EXPECT_GT(broken.y, line.y);

    settings.Text = "";
    EXPECT_EQ(engine::TextImage::Measure(settings, 100), glm::ivec2(0));
}

} // namespace
