#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/SdlAudioBackend.h"
#include "engine/system/Application.h"
#include "engine/platform/Platform.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlPainter;

struct SdlWindowSettings {
    std::string Title = "Critter Crane";
    int Width = 540;
    int Height = 960;
    bool VSync = true;
    // Where the per-user folder lives: SDL's preferences folder for this organisation and app.
    std::string Organisation = "Torvaline";
    std::string AppName = "CritterCrane";
};

// A resizable portrait window with SDL: mouse as a single touch when the device has no touch
// screen, Escape, Backspace and the Android back key as the back key, vsync or a 60 fps cap.
class SdlPlatform : public Platform, public ApplicationBackend {
public:
    explicit SdlPlatform(const SdlWindowSettings& settings = {});
    ~SdlPlatform() override;

    // False when SDL or the window could not be set up (the reason is logged).
    bool IsReady() const { return _window != nullptr; }
    SDL_Window* NativeWindow() const { return _window; }

    void PollEvents(std::vector<InputEvent>& events) override;
    float NextFrameTime(int targetFrameRate) override;
    bool TouchSupported() const override;
    ScreenInfo Screen() const override;
    Painter* GetPainter() override;
    // Writes the frame being drawn as a PNG file; call it from a render pass, before presenting.
    bool SaveFrame(const std::string& path);
    void Present() override;

    void OpenUrl(const std::string& url) override;
    void ApplySleepTimeout(SleepTimeout timeout) override;
    void Quit() override {}
    void ConnectServices() override;
    void DisconnectServices() override;

private:
    glm::vec2 ToScreen(int x, int y) const;

    SDL_Window* _window = nullptr;
    SDL_Renderer* _sdlRenderer = nullptr;
    std::unique_ptr<SdlPainter> _painter;
    bool _vsync = true;
    uint64_t _lastCounter = 0;
    // The screen as last asked for. Asking SDL costs a display look-up (the density), and the
    // drawing asks for every sprite, so the answer is kept until a window event may change it.
    mutable ScreenInfo _screen;
    mutable bool _screenKnown = false;
    // Installed into the audio package when a device opened; without one the game is silent.
    std::unique_ptr<SdlAudioBackend> _audio;
    // The per-user folder SDL gave, handed to the application services when they are made.
    std::string _prefPath;
};

} // namespace engine
