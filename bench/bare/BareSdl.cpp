// The bare SDL program: opens a window of the frame script's size with the renderer the game
// asks for, loads the script's pictures and texts and draws the frame again and again. It prints
// the time of a frame, the renderer's name and the process's peak memory, as key=value lines, for
// scripts/bench to set beside the game's. It also prints what SDL's own set-up costs the main
// thread: from the process's start to a first presented frame that draws a texture (libraries
// loaded, SDL started, window and renderer made, the renderer's first drawing), which any
// program that shows a picture with SDL pays before its own work.
//
//   bare_sdl [--renderer accelerated|software] [--fps N] FRAME_SCRIPT [FRAMES]
//
// The accelerated renderer is the default. With --fps the frames are paced to N a second, as the
// game paces its own, and the whole process's CPU per frame is printed as well.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <sys/resource.h>
#include <time.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include "bare/BareFrame.h"

namespace {

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double MainThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// One small texture drawn and presented: the renderer's first frame, with whatever it sets up then.
void PresentFirstFrame(SDL_Renderer* renderer) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 16, 16);
    if (texture) {
        static Uint32 pixels[16 * 16];
        SDL_UpdateTexture(texture, nullptr, pixels, 16 * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderClear(renderer);
    if (texture) SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    if (texture) SDL_DestroyTexture(texture);
}

} // namespace

int main(int argc, char** argv) {
    const double atMain = MainThreadCpuMs();
    bool software = false;
    int fps = 0;
    int arg = 1;
    for (; arg + 1 < argc && std::strncmp(argv[arg], "--", 2) == 0; arg += 2) {
        if (std::strcmp(argv[arg], "--renderer") == 0) software = std::strcmp(argv[arg + 1], "software") == 0;
        else if (std::strcmp(argv[arg], "--fps") == 0) fps = std::atoi(argv[arg + 1]);
    }
    if (arg >= argc) {
        std::fprintf(stderr, "usage: %s [--renderer accelerated|software] [--fps N] FRAME_SCRIPT [FRAMES]\n", argv[0]);
        return 2;
    }
    const char* scriptPath = argv[arg];
    const int frames = arg + 1 < argc ? std::atoi(argv[arg + 1]) : 300;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    int status = 1;
    {
        // The window is made at the script's size once the script says it; 720 x 1280 until then.
        SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280, 0);
        // The software renderer shows its frames through the window's own framebuffer, not
        // through an OpenGL texture.
        if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_Renderer* renderer =
            window ? SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED) : nullptr;
        if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) {
            std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
        } else {
            PresentFirstFrame(renderer);
            const double setUp = MainThreadCpuMs();
            bare::BareFrame frame(renderer);
            if (!frame.Load(scriptPath)) {
                std::fprintf(stderr, "%s\n", frame.Error.c_str());
            } else {
                SDL_SetWindowSize(window, frame.Width(), frame.Height());
                SDL_RendererInfo info{};
                SDL_GetRendererInfo(renderer, &info);
                const auto start = std::chrono::steady_clock::now();
                const double cpuStart = ProcessCpuMs();
                for (int i = 0; i < frames; ++i) {
                    SDL_Event e;
                    while (SDL_PollEvent(&e)) {
                    }
                    frame.Draw();
                    SDL_RenderPresent(renderer);
                    if (fps > 0) std::this_thread::sleep_until(start + std::chrono::duration<double>((i + 1.0) / fps));
                }
                const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                const double cpu = ProcessCpuMs() - cpuStart;
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("renderer=%s\nitems=%zu\ntextures=%zu\nframes=%d\nframe_us=%.1f\npeak_rss_kb=%ld\n",
                            info.name, frame.ItemCount(), frame.TextureCount(), frames,
                            frames > 0 ? seconds / frames * 1e6 : 0.0, usage.ru_maxrss);
                std::printf("main_cpu_to_main_ms=%.1f\nmain_cpu_setup_ms=%.1f\n", atMain, setUp);
                std::printf("cpu_per_frame_ms=%.2f\nfps=%.1f\n", frames > 0 ? cpu / frames : 0.0,
                            seconds > 0.0 ? frames / seconds : 0.0);
                status = 0;
            }
            SDL_DestroyRenderer(renderer);
        }
        if (window) SDL_DestroyWindow(window);
    }
    TTF_Quit();
    SDL_Quit();
    return status;
}
