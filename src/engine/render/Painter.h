#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/Color.h"

namespace engine {

class Picture;
class TextImage;

enum class DrawKind {
    // A filled rectangle of one colour.
    Fill,
    // A picture (an SVG rasterised at the drawn size, or a bitmap), or part of one.
    Picture,
    // A text's cached image.
    Text,
    // A soft round glow (a light), added onto what lies below.
    Glow,
};

// One thing a frame draws, in screen pixels with the origin at the bottom left. The quad is the
// destination rectangle turned by Rotation (radians, counter-clockwise) about its Pivot (a
// fraction of the rectangle); the source is a fraction of the picture (0,0 lower left, 1,1 upper
// right) and may reach outside 0..1, in which case the picture repeats (a scrolled texture).
struct DrawRequest {
    DrawKind Kind = DrawKind::Fill;
    ScreenRect Destination;
    float Rotation = 0.0f;
    glm::vec2 Pivot{0.5f};
    bool FlipX = false;
    bool FlipY = false;
    ScreenRect Source{0.0f, 0.0f, 1.0f, 1.0f};
    // Tint; its alpha already carries every canvas group above the element.
    Color Tint;
    // Set for a scroll view's content: nothing outside it is drawn.
    std::optional<ScreenRect> Clip;
    // The picture (Picture, and the picture of a world-space light), shared with its owner.
    const engine::Picture* Picture = nullptr;
    // The text's image (Text).
    const TextImage* TextPicture = nullptr;
    // The place in the frame: requests are painted in this order, one after the other.
    int Order = 0;
};

// Paints a frame's requests onto a target. The SDL painter draws into the window; the recording
// painter keeps a list of what was asked, for tests; none at all draws nothing.
class Painter {
public:
    virtual ~Painter() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void Clear(Color color) = 0;
    virtual void FillRect(const ScreenRect& rect, Color color) = 0;
    virtual void Draw(const DrawRequest& request) = 0;
    // Told a frame's requests before they are painted, so that it can get what they need ready
    // at once (the SDL painter starts rasterising every new picture size side by side).
    virtual void PrepareFrame(const std::vector<DrawRequest>& requests) { (void)requests; }
    // Whether drawing the request now would wait on nothing being made (a picture's pixels).
    virtual bool IsReady(const DrawRequest& request) const {
        (void)request;
        return true;
    }
    // The drawn frame as RGBA bytes, top row first (window tests read it back). Empty when the
    // painter keeps no pixels.
    virtual std::vector<uint8_t> ReadPixels() = 0;
    // Writes the drawn frame as a PNG file; false (logged) when it cannot.
    virtual bool SavePng(const std::string& path);
};

} // namespace engine
