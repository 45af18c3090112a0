#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work that other threads hand to the main thread. Post never runs work inline; the frame loop
// runs, once a frame, what was posted before that run began (later posts wait for the next frame).
class MainThreadQueue {
public:
    static void Post(std::function<void()> work);
    // Runs what is queued now; returns how many ran.
    static size_t RunPending();
    static size_t PendingCount();
    static void Clear();
};

} // namespace engine
