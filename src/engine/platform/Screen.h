#pragma once

namespace engine {

struct ScreenRect {
    float X = 0.0f, Y = 0.0f, Width = 0.0f, Height = 0.0f;
};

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
