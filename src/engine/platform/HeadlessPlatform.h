#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/system/Application.h"
#include "engine/platform/Platform.h"
#include "engine/render/RecordingPainter.h"

namespace engine {

// No window: a fixed frame time and scripted input, for tests. Events queued now arrive with the
// next frame. It also stands in for the application services, recording what the game asks.
class HeadlessPlatform : public Platform, public ApplicationBackend {
public:
    explicit HeadlessPlatform(float frameTime = 1.0f / 60.0f);
    ~HeadlessPlatform() override;

    void PollEvents(std::vector<InputEvent>& events) override;
    float NextFrameTime(int targetFrameRate) override;
    bool TouchSupported() const override { return _touchSupported; }
    ScreenInfo Screen() const override { return _screen; }
    // Nothing, unless a test asked for the recording painter.
    Painter* GetPainter() override;
    void Present() override {}
    void ConnectServices() override;
    void DisconnectServices() override;

    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }
    void ApplySleepTimeout(SleepTimeout timeout) override { SleepTimeouts.push_back(timeout); }
    void Quit() override { QuitCalls += 1; }

    // Scripted input for the next frame.
    void Queue(InputEvent event) { _queued.push_back(event); }
    void PressMouse(glm::vec2 position, int button = 0);
    void ReleaseMouse(glm::vec2 position, int button = 0);
    void MoveMouse(glm::vec2 position);
    // Turns the wheel with the pointer at `position`: positive notches scroll up.
    void TurnWheel(glm::vec2 position, float notches);
    void BeginTouch(int fingerId, glm::vec2 position);
    void MoveTouch(int fingerId, glm::vec2 position);
    void EndTouch(int fingerId, glm::vec2 position);
    void PressBack();

    void SetFrameTime(float seconds) { _frameTime = seconds; }
    void SetTouchSupported(bool supported) { _touchSupported = supported; }
    void SetScreen(ScreenInfo screen);

    // From now on frames are painted into a recording painter of the screen's size: the list of
    // what each frame would draw.
    RecordingPainter& UseRecordingPainter();
    RecordingPainter* Recording() const { return _recording.get(); }

    std::vector<std::string> OpenedUrls;
    std::vector<SleepTimeout> SleepTimeouts;
    int QuitCalls = 0;

private:
    float _frameTime;
    bool _touchSupported = false;
    ScreenInfo _screen;
    std::vector<InputEvent> _queued;
    std::unique_ptr<RecordingPainter> _recording;
};

} // namespace engine
