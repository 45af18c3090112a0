/*
 * Turns the events gathered between two frames into a snapshot of touches, mouse buttons, wheel
 * and back key. BeginFrame first clears what lasts a single frame, then replays the events in
 * order, with TouchEvent updating the touch list. Without touch support the left mouse button goes
 * through that same path as finger 0. The Input functions only read the snapshot of the current
 * engine, so their answers hold until the next BeginFrame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"

namespace engine {

// Touches() returns a reference, so the empty list shown while input is withheld has to outlive
// the call.
const std::vector<Touch>& InputState::NoTouches() {
    static const std::vector<Touch> none;
    return none;
}

void InputState::BeginFrame(const std::vector<InputEvent>& events, bool touchSupported) {
    _withheld = false;
    _touchSupported = touchSupported;
    // Touches that ended last frame are gone; the rest stand still until an event moves them.
    std::erase_if(_touches, [](const Touch& t) { return t.Phase == TouchPhase::Ended || t.Phase == TouchPhase::Canceled; });
    for (Touch& t : _touches) {
        t.Phase = TouchPhase::Stationary;
        t.DeltaPosition = glm::vec2(0.0f);
    }
    // These touches reported Began last frame and now report Ended, to be erased a frame later.
    // This must follow the reset to Stationary, which would overwrite the phase. The exchange
    // empties the list so that this frame's events can fill it anew.
    for (int fingerId : std::exchange(_endNextFrame, {}))
        for (Touch& t : _touches)
            if (t.FingerId == fingerId) t.Phase = TouchPhase::Ended;
    // Held buttons are left alone, as they last from press to release. A press and release within
    // one frame sets both the down and up flags and leaves the button not held.
    std::fill(std::begin(_mouseDown), std::end(_mouseDown), false);
    std::fill(std::begin(_mouseUp), std::end(_mouseUp), false);
    _backKeyDown = false;
    _mouseScrollDelta = glm::vec2(0.0f);

    for (const InputEvent& e : events) {
        switch (e.Type) {
        case InputEventType::MouseDown:
            _mousePosition = e.Position;
            if (InRange(e.Button)) {
                _mouseDown[e.Button] = true;
                _mouseHeld[e.Button] = true;
            }
            if (!touchSupported && e.Button == 0) TouchEvent(0, TouchPhase::Began, e.Position);
            break;
        case InputEventType::MouseUp:
            _mousePosition = e.Position;
            if (InRange(e.Button)) {
                _mouseUp[e.Button] = true;
                _mouseHeld[e.Button] = false;
            }
            if (!touchSupported && e.Button == 0) TouchEvent(0, TouchPhase::Ended, e.Position);
            break;
        case InputEventType::MouseMove:
            _mousePosition = e.Position;
            // Moving the pointer with the button up makes no touch.
            if (!touchSupported && _mouseHeld[0]) TouchEvent(0, TouchPhase::Moved, e.Position);
            break;
        case InputEventType::MouseWheel:
            _mousePosition = e.Position;
            // Several wheel events in one frame add up.
            _mouseScrollDelta += e.Scroll;
            break;
        case InputEventType::TouchDown: TouchEvent(e.FingerId, TouchPhase::Began, e.Position); break;
        case InputEventType::TouchMove: TouchEvent(e.FingerId, TouchPhase::Moved, e.Position); break;
        case InputEventType::TouchUp: TouchEvent(e.FingerId, TouchPhase::Ended, e.Position); break;
        case InputEventType::BackKey: _backKeyDown = true; break;
        // Pause, resume and quit events change nothing here.
        default: break;
        }
    }
}

void InputState::TouchEvent(int fingerId, TouchPhase phase, glm::vec2 position) {
    auto it = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.FingerId == fingerId; });
    if (phase == TouchPhase::Began) {
        if (it == _touches.end()) {
            _touches.push_back(Touch{fingerId, TouchPhase::Began, position, glm::vec2(0.0f)});
        } else {
            // A finger that is already listed restarts in place, so no finger id has two entries.
            it->Phase = TouchPhase::Began;
            it->Position = position;
        }
        return;
    }
    // A move or end for a finger that is not listed is ignored.
    if (it == _touches.end()) return;
    // Steps add up over the frame: from x 10, moves to 14 and then 20 give a delta of 4 + 6 = 10.
    it->DeltaPosition += position - it->Position;
    it->Position = position;
    // A touch that began this frame reports Began; if it also ended, it reports Ended next frame.
    if (it->Phase != TouchPhase::Began) it->Phase = phase;
    else if (phase == TouchPhase::Ended) _endNextFrame.push_back(fingerId);
}

namespace {
// The engine is dereferenced as is, so one must be current whenever an Input function is called.
const InputState& State() { return Engine::Current()->GetInput(); }
} // namespace

bool Input::TouchSupported() { return State().TouchSupported(); }
int Input::TouchCount() { return static_cast<int>(State().Touches().size()); }
Touch Input::GetTouch(int index) {
    const auto& touches = State().Touches();
    // An index out of range gives a default Touch, whose phase is Began and finger 0; check
    // TouchCount() to tell it from a real one.
    return index >= 0 && index < static_cast<int>(touches.size()) ? touches[index] : Touch{};
}
bool Input::GetMouseButton(int button) { return State().MouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return State().MouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return State().MouseButtonUp(button); }
glm::vec2 Input::MousePosition() { return State().MousePosition(); }
glm::vec2 Input::MouseScrollDelta() { return State().MouseScrollDelta(); }
bool Input::BackKeyDown() { return State().BackKeyDown(); }

} // namespace engine
