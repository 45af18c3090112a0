#pragma once

#include "engine/math/Rect.h"

namespace engine {

// Screen areas are plain rectangles in pixels, the origin at the bottom left.
using ScreenRect = Rect;

// The screen in pixels, its density and the area free of notches and rounded corners.
struct ScreenInfo {
    int Width = 540;
    int Height = 960;
    float Dpi = 160.0f;
    ScreenRect SafeArea{0.0f, 0.0f, 540.0f, 960.0f};
};

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    static ScreenRect SafeArea();
};

} // namespace engine
