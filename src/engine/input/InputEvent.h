#pragma once

#include <glm/vec2.hpp>

namespace engine {

// What a platform reports between two frames. Positions are in pixels with the origin at the
// bottom left of the screen.
enum class InputEventType {
    MouseDown, MouseUp, MouseMove,
    MouseWheel,
    TouchDown, TouchMove, TouchUp,
    BackKey,
    ApplicationPause, ApplicationResume,
    Quit,
};

struct InputEvent {
    InputEventType Type = InputEventType::MouseMove;
    glm::vec2 Position{0.0f};
    int Button = 0;   // mouse button: 0 left, 1 right, 2 middle
    int FingerId = 0; // touch
    // Mouse wheel: notches turned, positive y away from the player (up), positive x to the right.
    glm::vec2 Scroll{0.0f};
};

} // namespace engine
