// The bare SDL program: opens a window of the frame script's size with the renderer the game
// asks for, loads the script's pictures and texts and draws the frame again and again. It prints
// the time of a frame, the renderer's name and the process's peak memory, as key=value lines, for
// scripts/bench to set beside the game's. It also prints what SDL's own set-up costs the main
// thread: from the process's start to a first presented frame that draws a texture (libraries
// loaded, SDL started, window and renderer made, the renderer's first drawing), which any
// program that shows a picture with SDL pays before its own work.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/resource.h>
#include <time.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include "bare/BareFrame.h"

namespace {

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
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FRAME_SCRIPT [FRAMES]\n", argv[0]);
        return 2;
    }
    const int frames = argc > 2 ? std::atoi(argv[2]) : 300;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    int status = 1;
    {
        // The window is made at the script's size once the script says it; 720 x 1280 until then.
        SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280, 0);
        SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) {
            std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
        } else {
            PresentFirstFrame(renderer);
            const double setUp = MainThreadCpuMs();
            bare::BareFrame frame(renderer);
            if (!frame.Load(argv[1])) {
                std::fprintf(stderr, "%s\n", frame.Error.c_str());
            } else {
                SDL_SetWindowSize(window, frame.Width(), frame.Height());
                SDL_RendererInfo info{};
                SDL_GetRendererInfo(renderer, &info);
                const auto start = std::chrono::steady_clock::now();
                for (int i = 0; i < frames; ++i) {
                    SDL_Event e;
                    while (SDL_PollEvent(&e)) {
                    }
                    frame.Draw();
                    SDL_RenderPresent(renderer);
                }
                const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("renderer=%s\nitems=%zu\ntextures=%zu\nframes=%d\nframe_us=%.1f\npeak_rss_kb=%ld\n",
                            info.name, frame.ItemCount(), frame.TextureCount(), frames,
                            frames > 0 ? seconds / frames * 1e6 : 0.0, usage.ru_maxrss);
                std::printf("main_cpu_to_main_ms=%.1f\nmain_cpu_setup_ms=%.1f\n", atMain, setUp);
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
