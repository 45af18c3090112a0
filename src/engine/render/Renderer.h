#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/Color.h"

namespace engine {

// Draws into the current frame. Rectangles are in screen pixels with the origin at the bottom left.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void Clear(Color color) = 0;
    virtual void FillRect(const ScreenRect& rect, Color color) = 0;
    // The drawn frame as RGBA bytes, top row first (window tests read it back).
    virtual std::vector<uint8_t> ReadPixels() = 0;
};

} // namespace engine
