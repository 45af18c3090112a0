/*
 * Turns SVG text into pixels through SDL_image, once per job: the state goes from Waiting to
 * Running to Done under the mutex, while the slow rasterising itself runs with the mutex released.
 */
#include "engine/render/RasterJob.h"

#include <utility>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/RgbaSurface.h"
#include "engine/render/SvgRoot.h"

namespace engine {

RasterJob::~RasterJob() {
    if (_pixels) SDL_FreeSurface(_pixels);
}

SDL_Surface* RasterJob::Rasterise(const std::string& svg, int naturalWidth, int naturalHeight, int width, int height,
                                  std::string& error) {
    const std::string sized = SvgRoot::Resized(svg, naturalWidth, naturalHeight, width, height);
    SDL_RWops* source = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    SDL_Surface* surface = source ? ToRgbaSurface(IMG_LoadSizedSVG_RW(source, width, height)) : nullptr;
    if (source) SDL_RWclose(source);
    if (!surface) error = IMG_GetError();
    return surface;
}

void RasterJob::TryRun() {
    {
        std::lock_guard lock(_mutex);
        if (_state != State::Waiting) return;
        _state = State::Running;
    }
    std::string error;
    SDL_Surface* pixels = Rasterise(*_svg, _naturalWidth, _naturalHeight, _width, _height, error);
    std::lock_guard lock(_mutex);
    _pixels = pixels;
    _error = std::move(error);
    _state = State::Done;
    _done.notify_all();
}

SDL_Surface* RasterJob::Take(std::string& error) {
    // Claims the job if it is still Waiting; if another thread has it, this returns at once and
    // the wait below covers the rest.
    TryRun();
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return _state == State::Done; });
    error = _error;
    // Leaves null behind, so the destructor does not free pixels the caller now owns; a second
    // Take would get null.
    return std::exchange(_pixels, nullptr);
}

} // namespace engine
