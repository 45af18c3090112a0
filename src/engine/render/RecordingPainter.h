#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

// One entry of a recorded frame: what was drawn (a picture's path, a text's string, "fill" or
// "glow"), where, in which place of the frame and how opaque.
struct DrawRecord {
    DrawKind Kind = DrawKind::Fill;
    std::string Name;
    ScreenRect Rect;
    int Order = 0;
    float Alpha = 1.0f;
    Color Tint;
    std::optional<ScreenRect> Clip;
    ScreenRect Source{0.0f, 0.0f, 1.0f, 1.0f};
    float Rotation = 0.0f;
};

// Draws nothing and remembers the requests of the last frame, so tests can check layouts and
// the drawing order without a window. A clear starts a new frame.
class RecordingPainter : public Painter {
public:
    RecordingPainter(int width, int height) : _width(width), _height(height) {}

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    void SetSize(int width, int height) {
        _width = width;
        _height = height;
    }
    void Clear(Color color) override;
    void FillRect(const ScreenRect& rect, Color color) override;
    void Draw(const DrawRequest& request) override;
    std::vector<uint8_t> ReadPixels() override { return {}; }
    bool SavePng(const std::string& path) override;

    // Makes the pixels of each picture at its drawn size, as the window's painter would, so that
    // tests can watch the picture caches (off by default: most tests look at places only).
    bool RasterisePictures = false;
    // What IsReady answers for a request; everything is ready when unset (tests hold pictures
    // back with it, as the window's painter does while a worker makes them).
    std::function<bool(const DrawRequest&)> Ready;
    bool IsReady(const DrawRequest& request) const override { return !Ready || Ready(request); }

    const std::vector<DrawRecord>& Frame() const { return _frame; }
    // The records of one name, in drawing order.
    std::vector<DrawRecord> Named(const std::string& name) const;
    // The first record of that name, or none.
    const DrawRecord* Find(const std::string& name) const;
    Color LastClearColor() const { return _clear; }
    int FramesRecorded() const { return _frames; }

private:
    int _width;
    int _height;
    Color _clear;
    int _frames = 0;
    std::vector<DrawRecord> _frame;
};

} // namespace engine
