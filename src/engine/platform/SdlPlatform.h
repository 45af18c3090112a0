#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/SdlAudioBackend.h"
#include "engine/system/Application.h"
#include "engine/platform/Platform.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlPainter;

// Which of SDL's renderers draws the frames. Automatic takes the accelerated one unless its
// OpenGL is a software rasteriser (as on most virtual machines), where SDL's own software
// renderer draws the same pictures for less CPU.
enum class RendererChoice { Automatic, Accelerated, Software };

// The choice the environment variable CRITTER_RENDERER makes ("software", "accelerated" or
// "auto"); Automatic when it is unset or unknown.
RendererChoice RendererChoiceFromEnvironment();

// Whether an OpenGL driver, by the name it gives itself (GL_RENDERER), rasterises on the CPU:
// Mesa's llvmpipe, softpipe and swrast, OpenSWR, and the fallbacks other systems install when
// there is no GPU driver.
bool IsSoftwareRasteriser(std::string_view glRenderer);

// The folder of the game's own files for a program in `programFolder`. An installed program
// (<prefix>/bin) reads them from <prefix>/share/<project>/assets; a program run where it was
// built, with no such folder beside it, reads the source tree's assets.
std::string AssetsFolderBeside(const std::string& programFolder);

struct SdlWindowSettings {
    std::string Title = "Critter Crane";
    int Width = 540;
    int Height = 960;
    bool VSync = true;
    // Seconds each frame counts as, whatever the clock says; 0 follows the clock. Window tests
    // that aim a drop at a moving crane set it, so a frame stretched by a loaded machine does
    // not carry the crane past the spot between the test's look and its click.
    float FixedFrameTime = 0.0f;
    // Automatic defers to CRITTER_RENDERER first, then to the probe of the OpenGL driver.
    RendererChoice Renderer = RendererChoice::Automatic;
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
    // Whether SDL's software renderer draws (chosen, or the only one that could be made).
    bool SoftwareRenderer() const { return _software; }
    // SDL's name of the renderer in use ("opengl", "software", ...), empty when there is none.
    std::string RendererName() const;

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
    // Makes the renderer once, before any texture exists: textures belong to one renderer.
    bool CreateRenderer(RendererChoice choice);
    bool CreateSoftwareRenderer();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _sdlRenderer = nullptr;
    std::unique_ptr<SdlPainter> _painter;
    bool _vsync = true;
    float _fixedFrameTime = 0.0f;
    bool _software = false;
    uint64_t _lastCounter = 0;
    // Without vsync the loop sleeps until this counter value, one frame after the last; keeping
    // a schedule rather than a delay after each frame holds the average at the target rate.
    uint64_t _nextFrame = 0;
    // The screen as last asked for. Asking SDL costs a display look-up (the density), and the
    // drawing asks for every sprite, so the answer is kept until a window event may change it.
    mutable ScreenInfo _screen;
    mutable bool _screenKnown = false;
    // Installed into the audio package when a device opened; without one the game is silent.
    std::unique_ptr<SdlAudioBackend> _audio;
    // The data folder chosen and the assets found beside the program, handed to the application
    // services when they are made; none when the window could not be set up.
    std::optional<std::string> _persistentDataPath;
    std::optional<std::string> _dataPath;
};

} // namespace engine
