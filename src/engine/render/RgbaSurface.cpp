/*
 * Brings surfaces to one pixel layout, four bytes each in R, G, B, A order.
 */
#include "engine/render/RgbaSurface.h"

#include <SDL.h>

namespace engine {

SDL_Surface* ToRgbaSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed even when the conversion failed.
    SDL_FreeSurface(surface);
    return converted;
}

} // namespace engine
