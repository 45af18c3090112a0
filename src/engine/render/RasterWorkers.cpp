#include "engine/render/RasterWorkers.h"

#include <algorithm>

#include <SDL.h>

#include "engine/render/RasterJob.h"

namespace engine {

RasterWorkers& RasterWorkers::Get() {
    static RasterWorkers workers;
    return workers;
}

// Every raster shares SDL's one description of its pixel format, counted by SDL under a spin lock.
// The main thread makes it before any worker starts and keeps it, so the workers only ever share
// one that already exists, and it is never freed while they run.
RasterWorkers::RasterWorkers() : _rgba(SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32)) {}

RasterWorkers::~RasterWorkers() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _queue.clear();
    }
    _changed.notify_all();
    for (std::thread& thread : _threads) thread.join();
    if (_rgba) SDL_FreeFormat(_rgba);
}

void RasterWorkers::Post(const std::shared_ptr<RasterJob>& job) {
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(job);
        // Threads start as work comes, up to all but one of the machine's cores, at most 3: the
        // main thread goes on drawing, and takes over jobs it needs before they start.
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        if (_threads.size() < std::min<size_t>(3, cores - 1) && _idle == 0) _threads.emplace_back([this] { Loop(); });
    }
    _changed.notify_one();
}

void RasterWorkers::Loop() {
    std::unique_lock lock(_mutex);
    while (true) {
        ++_idle;
        _changed.wait(lock, [this] { return _stopping || !_queue.empty(); });
        --_idle;
        if (_stopping) return;
        std::shared_ptr<RasterJob> job = _queue.front().lock();
        _queue.pop_front();
        if (!job) continue;
        lock.unlock();
        job->TryRun();
        job.reset();
        lock.lock();
    }
}

} // namespace engine
