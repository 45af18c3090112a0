#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputEvent.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    glm::vec2 Position{0.0f};
    glm::vec2 DeltaPosition{0.0f};
};

// The input of the current frame, built from the platform's events at the start of the frame.
class InputState {
public:
    // On a device without touch the left mouse button acts as touch 0.
    void BeginFrame(const std::vector<InputEvent>& events, bool touchSupported);

    bool TouchSupported() const { return _touchSupported; }
    const std::vector<Touch>& Touches() const { return _withheld ? NoTouches() : _touches; }
    bool MouseButton(int button) const { return !_withheld && InRange(button) && _mouseHeld[button]; }
    bool MouseButtonDown(int button) const { return !_withheld && InRange(button) && _mouseDown[button]; }
    bool MouseButtonUp(int button) const { return !_withheld && InRange(button) && _mouseUp[button]; }
    glm::vec2 MousePosition() const { return _mousePosition; }
    // The wheel notches turned this frame (positive y: up, away from the player).
    glm::vec2 MouseScrollDelta() const { return _withheld ? glm::vec2(0.0f) : _mouseScrollDelta; }
    bool BackKeyDown() const { return !_withheld && _backKeyDown; }

    // Keeps the rest of this frame's touches, buttons and back key from the game (a screen of an
    // outside service lies over it); the pointer keeps its position, and the next frame reads
    // the devices as usual.
    void Withhold() { _withheld = true; }
    bool IsWithheld() const { return _withheld; }

private:
    static bool InRange(int button) { return button >= 0 && button < 3; }
    static const std::vector<Touch>& NoTouches();
    void TouchEvent(int fingerId, TouchPhase phase, glm::vec2 position);

    bool _touchSupported = false;
    std::vector<Touch> _touches;
    std::vector<int> _endNextFrame; // touches that began and ended within one frame
    bool _mouseHeld[3] = {false, false, false};
    bool _mouseDown[3] = {false, false, false};
    bool _mouseUp[3] = {false, false, false};
    glm::vec2 _mousePosition{0.0f};
    glm::vec2 _mouseScrollDelta{0.0f};
    bool _backKeyDown = false;
    bool _withheld = false;
};

// The game's view of input: touches, mouse buttons and the back key of this frame.
class Input {
public:
    static bool TouchSupported();
    static int TouchCount();
    static Touch GetTouch(int index);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 MousePosition();
    static glm::vec2 MouseScrollDelta();
    // The device back key (Escape or Backspace on the desktop) went down this frame.
    static bool BackKeyDown();
};

} // namespace engine
