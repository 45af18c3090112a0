#pragma once

#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/platform/Screen.h"

namespace engine {

class Painter;

// What the frame loop needs from the machine it runs on: events, frame time, a screen and a
// place to draw. The SDL platform opens a window; the headless one runs tests.
class Platform {
public:
    virtual ~Platform() = default;

    // Events since the last frame, in order.
    virtual void PollEvents(std::vector<InputEvent>& events) = 0;
    // Seconds since the previous frame; may wait to keep the frame rate cap.
    virtual float NextFrameTime(int targetFrameRate) = 0;
    virtual bool TouchSupported() const = 0;
    virtual ScreenInfo Screen() const = 0;
    // None when nothing is drawn.
    virtual Painter* GetPainter() = 0;
    virtual void Present() = 0;

    // The engine's services exist from its start to its end: the platform plugs its backends
    // (application, sound) and what it knows of the device into them once they are made, and
    // takes the backends out before they are freed.
    virtual void ConnectServices() {}
    virtual void DisconnectServices() {}
};

} // namespace engine
