#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct SDL_PixelFormat;

namespace engine {

class RasterJob;

// A few threads that run prepared rasterisations in the order they were asked for. They hold a
// job only weakly while it waits: a job its picture let go of (or took over itself) is skipped.
class RasterWorkers {
public:
    static RasterWorkers& Get();
    ~RasterWorkers();
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    void Post(const std::shared_ptr<RasterJob>& job);

private:
    RasterWorkers();
    void Loop();

    SDL_PixelFormat* _rgba;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::weak_ptr<RasterJob>> _queue;
    std::vector<std::thread> _threads;
    size_t _idle = 0;
    bool _stopping = false;
};

} // namespace engine
