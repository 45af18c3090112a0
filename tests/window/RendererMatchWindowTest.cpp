/*
 * Draws the same list of requests once with the accelerated renderer and once with the software
 * one, then compares the two frames pixel by pixel. DrawWith opens a window and engine of its own
 * for each choice and hands back the pixels it read, so the comparison needs neither window. An
 * empty pixel buffer means that nothing was drawn: the test fails on that for the software
 * renderer but skips for the accelerated one. Both frames and a map of their differences are saved
 * as PNGs.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "TestWindowSettings.h"

#include "engine/Engine.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Painter.h"
#include "engine/render/TextImage.h"
#include "engine/render/Picture.h"

namespace {

// Rgba holds four bytes a pixel, red first, with rows of Width * 4 bytes and no padding; Save and
// the comparison both count on that. It stays empty if DrawWith gives up early, even when the
// renderer's name is already filled in.
struct Frame {
    std::string Renderer;
    bool Software = false;
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgba;
};

void Save(const Frame& frame, const std::string& name) {
    std::filesystem::create_directories("window_frames");
    const std::string path = (std::filesystem::current_path() / "window_frames" / name).string();
    // The surface uses this memory without copying it and wants it writable, so the copy has to
    // outlive the surface.
    std::vector<uint8_t> pixels = frame.Rgba;
    // SDL names this format from the high bits of a 32-bit value down, so on a little-endian
    // machine the bytes lie in memory as red, green, blue, alpha.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), frame.Width, frame.Height, 32,
                                                              frame.Width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return;
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

// One frame of everything the painter does to a picture: plain, tinted, mirrored either way,
// turned about a pivot, see-through, all at once, repeated, clipped; a text with an outline, a
// glow and see-through fills, over a two-tone ground.
Frame DrawWith(engine::RendererChoice choice) {
    Frame frame;
    engine::SdlWindowSettings settings = testing_support::TestWindowSettings();
    settings.Renderer = choice;
    engine::SdlPlatform platform(settings);
    if (!platform.IsReady()) return frame;
    frame.Renderer = platform.RendererName();
    frame.Software = platform.SoftwareRenderer();
    engine::Engine engine(platform);
    engine.ClearColor = engine::Color::FromBytes(250, 240, 220);

    const std::string art = std::string(CRITTER_TEST_FIXTURES_DIR) + "/../../assets/art/";
    const std::shared_ptr<engine::Picture> cat = engine::Picture::Load(art + "animals/cat_stand_left.svg");
    const std::shared_ptr<engine::Picture> crate = engine::Picture::Load(std::string(CRITTER_TEST_FIXTURES_DIR) + "/art/crate.svg");
    // The frame returned here names its renderer but has no pixels, which the test takes as no
    // frame.
    if (!cat || !crate) return frame;
    engine::TextImage text;
    engine::TextSettings words;
    words.Text = "최고 Best 128m";
    words.Style = engine::FontStyle::Bold;
    words.PixelSize = 40;
    words.TextColor = engine::Color::FromBytes(255, 244, 214);
    words.Box = {400, 60};
    words.Alignment = engine::TextAnchor::MiddleCenter;
    words.OutlineWidth = 3;
    words.OutlineColor = engine::Color::FromBytes(70, 40, 20);
    // The text is laid out before the pass runs, because the label's rectangle below takes its
    // size from it.
    text.Update(words);

    engine.AddRenderPass([&](engine::Painter& painter) {
        // This dark band covers y 0 to 300 and the clear colour shows above it, so see-through
        // requests are blended over both a light and a dark ground.
        painter.FillRect({0, 0, 540, 300}, engine::Color::FromBytes(40, 60, 110));
        // A request keeps only a pointer to its picture; the shared pointers outside the pass keep
        // the pictures alive while it draws.
        auto picture = [&](const engine::Picture& texture, engine::ScreenRect where) {
            engine::DrawRequest request;
            request.Kind = engine::DrawKind::Picture;
            request.Picture = &texture;
            request.Destination = where;
            request.Tint = engine::Color::FromBytes(255, 255, 255);
            return request;
        };
        std::vector<engine::DrawRequest> requests;
        requests.push_back(picture(*cat, {20, 780, 150, 150}));
        engine::DrawRequest tinted = picture(*cat, {195, 780, 150, 150});
        // The list stores a copy of each request, so changes have to be made before push_back.
        tinted.Tint = engine::Color::FromBytes(255, 140, 120);
        requests.push_back(tinted);
        engine::DrawRequest mirrored = picture(*cat, {370, 780, 150, 150});
        mirrored.FlipX = true;
        requests.push_back(mirrored);
        engine::DrawRequest upsideDown = picture(*cat, {20, 590, 150, 150});
        upsideDown.FlipY = true;
        requests.push_back(upsideDown);
        engine::DrawRequest turned = picture(*cat, {195, 590, 150, 150});
        turned.Rotation = 0.6f;
        requests.push_back(turned);
        engine::DrawRequest aboutTheTop = picture(*cat, {395, 600, 100, 100});
        aboutTheTop.Rotation = -0.4f;
        aboutTheTop.Pivot = {0.5f, 1.0f};
        requests.push_back(aboutTheTop);
        engine::DrawRequest faint = picture(*crate, {20, 400, 150, 150});
        faint.Tint.A = 0.5f;
        requests.push_back(faint);
        engine::DrawRequest everything = picture(*cat, {195, 400, 150, 150});
        everything.FlipX = everything.FlipY = true;
        everything.Rotation = -0.9f;
        everything.Tint = engine::Color(0.6f, 1.0f, 0.7f, 0.7f);
        requests.push_back(everything);
        engine::DrawRequest repeated = picture(*crate, {370, 400, 150, 150});
        // A source two pictures wide and high puts four crates in the square, each 75 pixels a
        // side.
        repeated.Source = {0.0f, 0.0f, 2.0f, 2.0f};
        requests.push_back(repeated);
        engine::DrawRequest clipped = picture(*crate, {20, 20, 200, 200});
        // The crate spans 20 to 220 both ways and the clip 60 to 180, so 40 pixels are cut from
        // each side.
        clipped.Clip = engine::ScreenRect{60, 60, 120, 120};
        requests.push_back(clipped);
        engine::DrawRequest label;
        label.Kind = engine::DrawKind::Text;
        label.TextPicture = &text;
        // The label is drawn at the text's own size, so no scaling blurs it differently in the two
        // renderers.
        label.Destination = {240, 320, static_cast<float>(text.Size().x), static_cast<float>(text.Size().y)};
        label.Tint = engine::Color::FromBytes(255, 255, 255);
        requests.push_back(label);
        engine::DrawRequest glow;
        glow.Kind = engine::DrawKind::Glow;
        glow.Destination = {300, 60, 200, 200};
        glow.Tint = engine::Color::FromBytes(255, 220, 150, 200);
        requests.push_back(glow);
        engine::DrawRequest veil;
        // The veil comes after the glow in the list and covers its lower part, y 60 to 140, so the
        // result there depends on blending in list order.
        veil.Destination = {250, 20, 270, 120};
        veil.Tint = engine::Color(0.0f, 0.0f, 0.0f, 0.4f);
        requests.push_back(veil);
        engine::DrawRequest turnedFill;
        turnedFill.Destination = {420, 180, 60, 30};
        turnedFill.Rotation = 0.8f;
        turnedFill.Tint = engine::Color::FromBytes(230, 90, 60, 180);
        requests.push_back(turnedFill);

        painter.PrepareFrame(requests);
        for (const engine::DrawRequest& request : requests) painter.Draw(request);
        frame.Width = painter.Width();
        frame.Height = painter.Height();
        frame.Rgba = painter.ReadPixels();
    });
    // The first frame rasterises the pictures; the second draws them as every later frame does.
    engine.Tick();
    // The pass overwrites the frame's pixels on each tick, so this second frame is the one
    // returned.
    engine.Tick();
    return frame;
}

// SDL's software renderer, chosen where OpenGL rasterises on the CPU, must show what the
// accelerated renderer shows: the same pictures, tints, mirrors, turns and see-through parts,
// pixel for pixel but for the odd edge pixel each rasteriser smooths its own way.
TEST(RendererMatch, TheSoftwareRendererDrawsWhatTheAcceleratedOneDraws) {
    const Frame accelerated = DrawWith(engine::RendererChoice::Accelerated);
    const Frame software = DrawWith(engine::RendererChoice::Software);
    // The software checks come before the skip below, so they still run on a machine with no
    // accelerated renderer.
    ASSERT_FALSE(software.Rgba.empty()) << "no frame from the software renderer";
    EXPECT_TRUE(software.Software);
    EXPECT_EQ(software.Renderer, "software");
    // Asking for the accelerated renderer may still yield a software one, and comparing software
    // with software would prove nothing.
    if (accelerated.Rgba.empty() || accelerated.Software)
        GTEST_SKIP() << "no accelerated renderer here to compare with";
    // The loop below uses one index for both buffers, so differing sizes must stop the test here.
    ASSERT_EQ(software.Width, accelerated.Width);
    ASSERT_EQ(software.Height, accelerated.Height);
    Save(accelerated, "renderer-accelerated.png");
    Save(software, "renderer-software.png");

    // Per pixel, the largest difference of a colour channel; a map of them is saved to look at.
    Frame difference = software;
    size_t apart = 0, far = 0;
    double sum = 0.0;
    const size_t pixels = software.Rgba.size() / 4;
    // Software (100, 50, 200) against accelerated (90, 80, 200) differs by 10, 30 and 0, so worst
    // is 30: it adds 30 to the sum, counts as apart but not as far, and shows as grey 120 in the
    // map. Alpha is not compared.
    for (size_t i = 0; i < pixels; ++i) {
        int worst = 0;
        for (size_t c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(software.Rgba[i * 4 + c] - accelerated.Rgba[i * 4 + c]));
        sum += worst;
        if (worst > 24) ++apart;
        if (worst > 96) ++far;
        // Differences are made four times brighter to be visible; from 64 up they are capped at
        // white, as the cast would otherwise wrap them round to dark values.
        for (size_t c = 0; c < 3; ++c) difference.Rgba[i * 4 + c] = static_cast<uint8_t>(std::min(255, worst * 4));
        difference.Rgba[i * 4 + 3] = 255;
    }
    Save(difference, "renderer-difference.png");
    // A turned picture's edge lands up to a pixel apart; a lost tint, mirror or turn of one
    // picture alone moves thousands of pixels by far more.
    EXPECT_LT(sum / pixels, 1.5) << "mean difference of the frames";
    // Of 500,000 pixels, fewer than 5,000 may be apart and fewer than 500 far; each far pixel
    // counts as apart too.
    EXPECT_LT(apart, pixels / 100) << "pixels more than a tenth apart: edges only";
    EXPECT_LT(far, pixels / 1000) << "pixels wholly apart";
}

} // namespace
