/*
 * Feeds the frame loop from memory: the input helpers each build one event and pass it to Queue,
 * and PollEvents hands over the batch in the order queued. Between ConnectServices and
 * DisconnectServices this object is the Application backend. GetPainter returns null until
 * UseRecordingPainter has been called.
 */
#include "engine/platform/HeadlessPlatform.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(float frameTime) : _frameTime(frameTime) {}

HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::ConnectServices() { Application::SetBackend(this); }

void HeadlessPlatform::DisconnectServices() { Application::SetBackend(nullptr); }

void HeadlessPlatform::PollEvents(std::vector<InputEvent>& events) {
    // Appended, so events already in the caller's list stay ahead; clearing the queue afterwards
    // delivers each event once.
    events.insert(events.end(), _queued.begin(), _queued.end());
    _queued.clear();
}

Painter* HeadlessPlatform::GetPainter() { return _recording.get(); }

void HeadlessPlatform::SetScreen(ScreenInfo screen) {
    _screen = screen;
    // An existing painter got its size when it was made, so it must be told; one made later reads
    // _screen itself.
    if (_recording) _recording->SetSize(screen.Width, screen.Height);
}

RecordingPainter& HeadlessPlatform::UseRecordingPainter() {
    // Made once: later calls return the same painter, so references handed out earlier stay valid
    // while the platform lives.
    if (!_recording) _recording = std::make_unique<RecordingPainter>(_screen.Width, _screen.Height);
    return *_recording;
}

// The target rate is ignored and nothing waits, so a run advances by the set time however fast it
// executes.
float HeadlessPlatform::NextFrameTime(int /*targetFrameRate*/) { return _frameTime; }

void HeadlessPlatform::PressMouse(glm::vec2 position, int button) {
    Queue({InputEventType::MouseDown, position, button, 0});
}
void HeadlessPlatform::ReleaseMouse(glm::vec2 position, int button) {
    Queue({InputEventType::MouseUp, position, button, 0});
}
void HeadlessPlatform::MoveMouse(glm::vec2 position) { Queue({InputEventType::MouseMove, position, 0, 0}); }
void HeadlessPlatform::TurnWheel(glm::vec2 position, float notches) {
    InputEvent event{InputEventType::MouseWheel, position, 0, 0};
    event.Scroll = {0.0f, notches};
    Queue(event);
}
void HeadlessPlatform::BeginTouch(int fingerId, glm::vec2 position) {
    Queue({InputEventType::TouchDown, position, 0, fingerId});
}
void HeadlessPlatform::MoveTouch(int fingerId, glm::vec2 position) {
    Queue({InputEventType::TouchMove, position, 0, fingerId});
}
void HeadlessPlatform::EndTouch(int fingerId, glm::vec2 position) {
    Queue({InputEventType::TouchUp, position, 0, fingerId});
}
void HeadlessPlatform::PressBack() { Queue({InputEventType::BackKey}); }

} // namespace engine
