#pragma once

#include "engine/platform/SdlPlatform.h"

namespace testing_support {

// The game's window as the window tests open it: at the default size unless given one, without
// vsync, so that frames follow one another without waiting for the display, and with a fixed
// frame time, so that what a test aims at (a moving crane, a fade) moves by one frame's step
// between its look and its click however loaded the machine is.
inline engine::SdlWindowSettings TestWindowSettings(int width = engine::SdlWindowSettings{}.Width,
                                                    int height = engine::SdlWindowSettings{}.Height) {
    engine::SdlWindowSettings settings;
    settings.Width = width;
    settings.Height = height;
    settings.VSync = false;
    settings.FixedFrameTime = 1.0f / 60.0f;
    return settings;
}

} // namespace testing_support
