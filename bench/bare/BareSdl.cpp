// The bare SDL program: opens a window of the frame script's size with the renderer the game
// asks for, loads the script's pictures and texts and draws the frame again and again. It prints
// the time of a frame, the renderer's name and the process's peak memory, as key=value lines, for
// scripts/bench to set beside the game's.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/resource.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include "bare/BareFrame.h"

int main(int argc, char** argv) {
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
