/*
 * Turns one engine frame into a JSON script by rendering it into a painter that records instead of
 * painting. WriteFrameScript takes the size from the platform's painter, lets the engine's render
 * list draw into the recorder, then dumps what was gathered. Requests that pass the recorder's
 * checks become items in the order they arrive. Pictures with no file on disk are saved while the
 * render runs, so the output folder has to be created first.
 */
#include "support/FrameScript.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/render/Font.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderList.h"
#include "engine/render/TextImage.h"
#include "engine/render/Picture.h"

namespace bench {

namespace {

using nlohmann::json;

json Rect(const engine::ScreenRect& r) { return json::array({r.X, r.Y, r.Width, r.Height}); }
json Rgba(const engine::Color& c) { return json::array({c.R, c.G, c.B, c.A}); }

// Records instead of painting; the requests' pictures and texts are alive during the call.
class ScriptPainter : public engine::Painter {
public:
    ScriptPainter(int width, int height, std::filesystem::path folder)
        : _width(width), _height(height), _folder(std::move(folder)) {}

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    void Clear(engine::Color color) override { Script["clear"] = Rgba(color); }
    void FillRect(const engine::ScreenRect& rect, engine::Color color) override {
        engine::DrawRequest request;
        request.Destination = rect;
        request.Tint = color;
        // Going through Draw gives a plain fill the same size and alpha checks and its place in
        // order among the other items.
        Draw(request);
    }
    std::vector<uint8_t> ReadPixels() override { return {}; }

    void Draw(const engine::DrawRequest& r) override {
        // Dropped before an item is built, so an empty or fully transparent draw is neither in the
        // script nor in the returned count.
        if (r.Destination.Width <= 0.0f || r.Destination.Height <= 0.0f || r.Tint.A <= 0.0f) return;
        json item = {{"dest", Rect(r.Destination)}, {"rot", r.Rotation},     {"pivot", {r.Pivot.x, r.Pivot.y}},
                     {"flip", {r.FlipX, r.FlipY}}, {"src", Rect(r.Source)}, {"tint", Rgba(r.Tint)}};
        if (r.Clip) item["clip"] = Rect(*r.Clip);
        switch (r.Kind) {
        case engine::DrawKind::Fill: item["kind"] = "fill"; break;
        case engine::DrawKind::Glow: item["kind"] = "glow"; break;
        case engine::DrawKind::Picture: {
            if (!r.Picture) return;
            // The source is a share of the picture, so the drawn size divided by it gives the
            // whole picture's size: 100 wide from a source width of 0.5 gives 200. A negative
            // width gives the same size, and its sign stays in "src".
            const float sw = std::abs(r.Source.Width), sh = std::abs(r.Source.Height);
            if (sw <= 0.0f || sh <= 0.0f) return;
            int w = static_cast<int>(std::lround(r.Destination.Width / sw));
            int h = static_cast<int>(std::lround(r.Destination.Height / sh));
            // A PNG has fixed pixels, so its own size replaces the computed one.
            if (r.Picture->Format() == engine::PictureFormat::Png) w = r.Picture->Width(), h = r.Picture->Height();
            item["kind"] = "picture";
            item["raster"] = {w, h};
            std::filesystem::path file(r.Picture->Name());
            const bool fromFile = file.extension() == ".svg" || file.extension() == ".png";
            if (fromFile && !file.is_absolute()) file = std::filesystem::path(CRITTER_ASSETS_DIR) / file;
            // Also taken when a named file does not exist. The new name holds the id and the size,
            // so one picture drawn at two sizes gets two files.
            if (!fromFile || !std::filesystem::exists(file)) {
                // Made in code: kept as the pixels the engine made for it.
                file = _folder / ("made_" + std::to_string(r.Picture->Id()) + "_" + std::to_string(w) + "x" +
                                  std::to_string(h) + ".png");
                if (SDL_Surface* pixels = r.Picture->Raster(w, h)) IMG_SavePNG(pixels, file.string().c_str());
            }
            item["file"] = file.string();
            break;
        }
        case engine::DrawKind::Text: {
            if (!r.TextPicture) return;
            const engine::TextSettings& s = r.TextPicture->Settings();
            const int outline = std::max(0, s.OutlineWidth);
            item["kind"] = "text";
            item["text"] = s.Text;
            item["font"] = engine::Font::FilePath(s.Style);
            item["size"] = s.PixelSize;
            item["color"] = Rgba(s.TextColor);
            // The outline takes room on both sides: a box 300 wide with an outline of 4 wraps at
            // 292. Text that does not wrap gets 0.
            item["wrap"] = s.Wrapping == engine::TextWrap::Wrap ? std::max(0, s.Box.x - 2 * outline) : 0;
            item["outline"] = outline;
            item["outlineColor"] = Rgba(s.OutlineColor);
            break;
        }
        }
        Script["items"].push_back(std::move(item));
    }

    // Starts with an empty array, so a frame without draws still has "items" and counts 0.
    json Script = {{"items", json::array()}};

private:
    int _width;
    int _height;
    std::filesystem::path _folder;
};

} // namespace

int WriteFrameScript(engine::Engine& engine, const std::string& path) {
    engine::Painter* painter = engine.GetPlatform().GetPainter();
    const int width = painter ? painter->Width() : 720, height = painter ? painter->Height() : 1280;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ignored;
    // An error is not reported here: if the folder is missing, opening the file fails and the
    // result is -1.
    std::filesystem::create_directories(folder, ignored);
    ScriptPainter script(width, height, folder);
    script.Script["width"] = width;
    script.Script["height"] = height;
    engine.Drawing().Prepare();
    engine.Drawing().Render(script, engine.ClearColor);
    std::ofstream out(path, std::ios::trunc);
    out << script.Script.dump(1);
    return out ? static_cast<int>(script.Script["items"].size()) : -1;
}

} // namespace bench
