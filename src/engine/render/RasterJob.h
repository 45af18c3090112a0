#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

struct SDL_Surface;

namespace engine {

// One size of one picture to rasterise. Whoever claims it first runs it: a worker, or the main
// thread when it needs the pixels before a worker got to them.
class RasterJob {
public:
    RasterJob(std::shared_ptr<const std::string> svg, int naturalWidth, int naturalHeight, int width, int height)
        : _svg(std::move(svg)), _naturalWidth(naturalWidth), _naturalHeight(naturalHeight), _width(width),
          _height(height) {}
    ~RasterJob();
    RasterJob(const RasterJob&) = delete;
    RasterJob& operator=(const RasterJob&) = delete;

    // Rasterises an SVG at a pixel size: the pixels (the caller's to free), or null and why. It
    // touches no picture's state, so any thread may call it.
    static SDL_Surface* Rasterise(const std::string& svg, int naturalWidth, int naturalHeight, int width, int height,
                                  std::string& error);

    // Runs the job unless someone has begun it already.
    void TryRun();
    // Runs the job here if it has not begun, else waits for it; then hands over its outcome (the
    // pixels, owned by the caller from then on, or null and why).
    SDL_Surface* Take(std::string& error);

private:
    enum class State { Waiting, Running, Done };
    const std::shared_ptr<const std::string> _svg;
    const int _naturalWidth, _naturalHeight, _width, _height;
    std::mutex _mutex;
    std::condition_variable _done;
    State _state = State::Waiting;
    SDL_Surface* _pixels = nullptr;
    std::string _error;
};

} // namespace engine
