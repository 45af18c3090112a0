/*
 * Clears, fills rectangles and reads pixels back through an SDL renderer, asking SDL for the
 * output size whenever it is needed.
 */
#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

namespace engine {

namespace {
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
} // namespace

int SdlRenderer::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int SdlRenderer::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

void SdlRenderer::Clear(Color color) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, Byte(color.R), Byte(color.G), Byte(color.B), Byte(color.A));
    SDL_RenderClear(_renderer);
}

// The flip uses the rectangle's top edge: in an output 600 high, Y 100 and Height 50 give SDL a y
// of 450.
void SdlRenderer::FillRect(const ScreenRect& rect, Color color) {
    SDL_SetRenderDrawBlendMode(_renderer, color.A < 1.0f ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, Byte(color.R), Byte(color.G), Byte(color.B), Byte(color.A));
    // Our rectangles have their origin at the bottom left; SDL's at the top left.
    const SDL_FRect r{rect.X, Height() - rect.Y - rect.Height, rect.Width, rect.Height};
    SDL_RenderFillRectF(_renderer, &r);
}

std::vector<uint8_t> SdlRenderer::ReadPixels() {
    const int w = Width(), h = Height();
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    // Rows are packed without padding, w * 4 bytes each; a failed read returns an empty vector.
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4) != 0) pixels.clear();
    return pixels;
}

} // namespace engine
