#include "engine/platform/SdlPlatform.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

#include <SDL.h>

#include "engine/audio/AudioPackage.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/QuitSignals.h"
#include "engine/render/SdlPainter.h"

namespace engine {

namespace {

std::string PreferredLocale() {
#if SDL_VERSION_ATLEAST(2, 0, 14)
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string language = locales[0].language ? locales[0].language : "";
        SDL_free(locales);
        if (!language.empty()) return language;
    }
#endif
    const char* lang = SDL_getenv("LANG");
    return lang ? lang : "en";
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The OpenGL driver behind a renderer SDL made on OpenGL, as the driver names itself
// (GL_RENDERER); empty for renderers on other interfaces, or when it cannot be asked.
std::string GlRendererString(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "";
    const std::string name = info.name;
    if (name.rfind("opengl", 0) != 0) return "";
    // The renderer's context is current after SDL_CreateRenderer.
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    const unsigned char* text = getString ? getString(GL_RENDERER_NAME) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

} // namespace

bool IsSoftwareRasteriser(std::string_view glRenderer) {
    const std::string name = Lower(std::string(glRenderer));
    for (const char* marker : {"llvmpipe", "softpipe", "software", "swrast", "gdi generic", "basic render"})
        if (name.find(marker) != std::string::npos) return true;
    return name.rfind("swr", 0) == 0;
}

RendererChoice RendererChoiceFromEnvironment() {
    const char* value = std::getenv("CRITTER_RENDERER");
    if (!value) return RendererChoice::Automatic;
    const std::string choice = Lower(value);
    if (choice == "software") return RendererChoice::Software;
    if (choice == "accelerated") return RendererChoice::Accelerated;
    if (!choice.empty() && choice != "auto") Log::Warning("CRITTER_RENDERER='" + choice + "' is not one we know; choosing ourselves");
    return RendererChoice::Automatic;
}

std::string AssetsFolderBeside(const std::string& programFolder) {
    const std::filesystem::path installed =
        (std::filesystem::path(programFolder) / CRITTER_INSTALLED_ASSETS_DIR).lexically_normal();
    std::error_code error;
    if (!programFolder.empty() && std::filesystem::is_directory(installed, error)) return installed.string();
    return CRITTER_ASSETS_DIR;
}

SdlPlatform::SdlPlatform(const SdlWindowSettings& settings)
    : _vsync(settings.VSync), _fixedFrameTime(settings.FixedFrameTime) {
    // The engine takes SIGINT and SIGTERM itself, so that a quit by signal ends the run the
    // ordinary way on the main thread (see QuitSignals).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    QuitSignals::Install();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error(std::string("SDL_Init failed: ") + SDL_GetError());
        return;
    }
    // Touch and mouse stay apart: the engine turns the mouse into a touch itself when needed.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");

    _window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.Width,
                               settings.Height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        Log::Error(std::string("SDL_CreateWindow failed: ") + SDL_GetError());
        return;
    }
    RendererChoice choice = settings.Renderer;
    if (choice == RendererChoice::Automatic) choice = RendererChoiceFromEnvironment();
    if (!CreateRenderer(choice)) {
        Log::Error(std::string("SDL_CreateRenderer failed: ") + SDL_GetError());
        SDL_DestroyWindow(_window);
        _window = nullptr;
        return;
    }
    _painter = std::make_unique<SdlPainter>(_sdlRenderer);

    std::optional<std::string> pref;
    if (char* path = SDL_GetPrefPath(settings.Organisation.c_str(), settings.AppName.c_str())) {
        pref = path;
        SDL_free(path);
    }
    _persistentDataPath =
        DataFolder::Choose(pref, pref ? std::string() : SDL_GetError(), settings.Organisation, settings.AppName);
    // The game's files are found from the program's own folder, wherever it was installed or moved.
    if (char* base = SDL_GetBasePath()) {
        _dataPath = AssetsFolderBeside(base);
        SDL_free(base);
    }
    // Sound fails soft: without a device the audio package stays silent and the game runs on.
    _audio = std::make_unique<SdlAudioBackend>();
    if (!_audio->IsReady()) _audio.reset();
    _lastCounter = SDL_GetPerformanceCounter();
}

void SdlPlatform::ConnectServices() {
    if (_persistentDataPath) Application::SetPersistentDataPath(*_persistentDataPath);
    if (_dataPath) Application::SetDataPath(*_dataPath);
    Application::SetSystemLanguage(LanguageFromLocale(PreferredLocale()));
#if defined(__ANDROID__)
    Application::SetPlatform(RuntimePlatform::Android);
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    Application::SetPlatform(RuntimePlatform::IPhonePlayer);
#endif
    Application::SetBackend(this);
    if (_audio) AudioPackage::SetBackend(_audio.get());
}

void SdlPlatform::DisconnectServices() {
    if (_audio) AudioPackage::SetBackend(nullptr);
    Application::SetBackend(nullptr);
}

SdlPlatform::~SdlPlatform() {
    _audio.reset();
    _painter.reset();
    if (_sdlRenderer) SDL_DestroyRenderer(_sdlRenderer);
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
    QuitSignals::Uninstall();
}

bool SdlPlatform::CreateSoftwareRenderer() {
    // SDL would otherwise show the software renderer's frame through an OpenGL texture, paying
    // the rasteriser again; the window's own framebuffer (shared memory on X11) is the cheap way.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    _sdlRenderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    _software = _sdlRenderer != nullptr;
    // Presenting does not wait for the display here: the frame loop keeps the rate itself.
    _vsync = false;
    return _software;
}

bool SdlPlatform::CreateRenderer(RendererChoice choice) {
    if (choice == RendererChoice::Software) {
        Log::Info("Drawing with SDL's software renderer, as asked");
        return CreateSoftwareRenderer();
    }
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (_vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    _sdlRenderer = SDL_CreateRenderer(_window, -1, flags);
    if (!_sdlRenderer) return CreateSoftwareRenderer();
    if (choice == RendererChoice::Automatic) {
        // A software OpenGL spends most of a frame in its rasteriser's generated code; SDL's own
        // software renderer draws the same frame for about half the CPU. The accelerated renderer
        // is let go before the painter exists, so no texture has been made for it.
        const std::string gl = GlRendererString(_sdlRenderer);
        if (IsSoftwareRasteriser(gl)) {
            SDL_DestroyRenderer(_sdlRenderer);
            _sdlRenderer = nullptr;
            Log::Info("OpenGL here is a software rasteriser (" + gl + "): drawing with SDL's software renderer");
            if (CreateSoftwareRenderer()) return true;
            _sdlRenderer = SDL_CreateRenderer(_window, -1, flags);
            return _sdlRenderer != nullptr;
        }
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_sdlRenderer, &info) == 0 && info.name && std::string(info.name) == "software")
        _software = true, _vsync = false;
    return true;
}

std::string SdlPlatform::RendererName() const {
    SDL_RendererInfo info{};
    if (!_sdlRenderer || SDL_GetRendererInfo(_sdlRenderer, &info) != 0 || !info.name) return "";
    return info.name;
}

glm::vec2 SdlPlatform::ToScreen(int x, int y) const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_sdlRenderer, &w, &h);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    const float sx = ww > 0 ? static_cast<float>(w) / ww : 1.0f;
    const float sy = wh > 0 ? static_cast<float>(h) / wh : 1.0f;
    return {x * sx, h - y * sy};
}

void SdlPlatform::PollEvents(std::vector<InputEvent>& events) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: events.push_back({InputEventType::Quit}); break;
        case SDL_APP_WILLENTERBACKGROUND: events.push_back({InputEventType::ApplicationPause}); break;
        case SDL_APP_DIDENTERFOREGROUND: events.push_back({InputEventType::ApplicationResume}); break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: _screenKnown = false; break;
        case SDL_WINDOWEVENT:
            _screenKnown = false;
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) events.push_back({InputEventType::ApplicationPause});
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) events.push_back({InputEventType::ApplicationResume});
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                e.key.keysym.sym == SDLK_AC_BACK)
                events.push_back({InputEventType::BackKey});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            events.push_back({e.type == SDL_MOUSEBUTTONDOWN ? InputEventType::MouseDown : InputEventType::MouseUp,
                              ToScreen(e.button.x, e.button.y), button, 0});
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            events.push_back({InputEventType::MouseMove, ToScreen(e.motion.x, e.motion.y), 0, 0});
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // Smooth wheels and touchpads give fractions of a notch; "flipped" (natural
            // scrolling) is turned back so that positive y always means up.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            InputEvent wheel{InputEventType::MouseWheel, ToScreen(e.wheel.mouseX, e.wheel.mouseY), 0, 0};
            wheel.Scroll = glm::vec2(e.wheel.preciseX, e.wheel.preciseY) * flip;
            events.push_back(wheel);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(_sdlRenderer, &w, &h);
            const glm::vec2 position{e.tfinger.x * w, h - e.tfinger.y * h};
            const InputEventType type = e.type == SDL_FINGERDOWN ? InputEventType::TouchDown
                                        : e.type == SDL_FINGERUP ? InputEventType::TouchUp
                                                                 : InputEventType::TouchMove;
            events.push_back({type, position, 0, static_cast<int>(e.tfinger.fingerId)});
            break;
        }
        default: break;
        }
    }
}

float SdlPlatform::NextFrameTime(int targetFrameRate) {
    const uint64_t ticksPerSecond = SDL_GetPerformanceFrequency();
    const double frequency = static_cast<double>(ticksPerSecond);
    // Without vsync the loop keeps to the target rate (60 when none is set), on a schedule of
    // frame slots: sleeping the whole remainder of each slot, to the microsecond, rather than a
    // whole number of milliseconds after each frame, keeps both the average rate and each
    // frame's length steady.
    if (!_vsync) {
        const int fps = targetFrameRate > 0 ? targetFrameRate : 60;
        const uint64_t period = ticksPerSecond / static_cast<uint64_t>(fps);
        const uint64_t before = SDL_GetPerformanceCounter();
        // A frame that overran its slot by more than a frame starts the schedule anew instead of
        // rushing the next frames to catch up.
        if (_nextFrame == 0 || before > _nextFrame + period) _nextFrame = before;
        if (before < _nextFrame)
            std::this_thread::sleep_for(std::chrono::duration<double>((_nextFrame - before) / frequency));
        _nextFrame += period;
    }
    const uint64_t now = SDL_GetPerformanceCounter();
    const float seconds = static_cast<float>((now - _lastCounter) / frequency);
    _lastCounter = now;
    return _fixedFrameTime > 0.0f ? _fixedFrameTime : seconds;
}

bool SdlPlatform::TouchSupported() const { return SDL_GetNumTouchDevices() > 0; }

ScreenInfo SdlPlatform::Screen() const {
    if (_screenKnown) return _screen;
    ScreenInfo info;
    if (!_sdlRenderer) return info;
    SDL_GetRendererOutputSize(_sdlRenderer, &info.Width, &info.Height);
    float ddpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(_window);
    if (SDL_GetDisplayDPI(display < 0 ? 0 : display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f) info.Dpi = ddpi;
    info.SafeArea = ScreenRect{0.0f, 0.0f, static_cast<float>(info.Width), static_cast<float>(info.Height)};
    _screen = info;
    _screenKnown = true;
    return info;
}

Painter* SdlPlatform::GetPainter() { return _painter.get(); }

bool SdlPlatform::SaveFrame(const std::string& path) { return _painter && _painter->SavePng(path); }

void SdlPlatform::Present() {
    if (_sdlRenderer) SDL_RenderPresent(_sdlRenderer);
    if (_painter) _painter->EndFrame();
}

void SdlPlatform::OpenUrl(const std::string& url) {
#if SDL_VERSION_ATLEAST(2, 0, 14)
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(std::string("OpenURL failed: ") + SDL_GetError());
#else
    Log::Warning("OpenURL is not available: " + url);
#endif
}

void SdlPlatform::ApplySleepTimeout(SleepTimeout timeout) {
    if (timeout == SleepTimeout::NeverSleep) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

} // namespace engine
