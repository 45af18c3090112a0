#pragma once

#include "engine/platform/SdlPlatform.h"

namespace testing_support {

// The game's window as the window tests open it: at the default size unless given one, and
// without vsync, so that frames follow one another without waiting for the display.
inline engine::SdlWindowSettings TestWindowSettings(int width = engine::SdlWindowSettings{}.Width,
                                                    int height = engine::SdlWindowSettings{}.Height) {
    engine::SdlWindowSettings settings;
    settings.Width = width;
    settings.Height = height;
    settings.VSync = false;
    return settings;
}

} // namespace testing_support
