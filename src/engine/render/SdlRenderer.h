/*
 * Declares a renderer that draws through an SDL renderer handed to it; it keeps the bare pointer
 * and never destroys it, so that must outlive its use here.
 */
#pragma once

#include "engine/render/Renderer.h"

struct SDL_Renderer;

namespace engine {

class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer) : _renderer(renderer) {}
    int Width() const override;
    int Height() const override;
    void Clear(Color color) override;
    void FillRect(const ScreenRect& rect, Color color) override;
    std::vector<uint8_t> ReadPixels() override;
    SDL_Renderer* Native() const { return _renderer; }

private:
    SDL_Renderer* _renderer;
};

} // namespace engine
