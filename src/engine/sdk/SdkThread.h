#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::sdk {

// The worker thread of an outside service. The services answer on threads of their own, the
// way the phone SDKs do, so the game's handling of off-thread callbacks is exercised for real.
// Work runs in the order of its due time; work that is due at the same time runs in posting order.
class SdkThread {
public:
    explicit SdkThread(const char* name);
    ~SdkThread();
    SdkThread(const SdkThread&) = delete;
    SdkThread& operator=(const SdkThread&) = delete;

    // Runs the work on the thread after the delay (wall time); starts the thread at first use.
    void Post(std::function<void()> work, float delaySeconds = 0.0f);
    bool IsCurrent() const;

    // Waits until nothing is queued or running (tests); false when the wait timed out.
    bool WaitIdle(std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));
    // Drops queued work and ends the thread; the next Post starts it again.
    void Stop();

    // Holds every task this long on the thread before it runs, the way a slow device or network
    // does, so that the game's waits for outside answers are tried against late ones. The
    // environment variable CRITTER_SDK_TASK_DELAY_MS sets a floor for every service thread.
    void SetTaskDelay(std::chrono::milliseconds delay);

private:
    struct Task {
        std::chrono::steady_clock::time_point Due;
        unsigned long long Order;
        std::function<void()> Work;
    };
    void Loop();

    std::chrono::milliseconds TaskDelay() const;

    const char* _name;
    std::chrono::milliseconds _environmentDelay{0};
    std::atomic<long long> _taskDelayMs{0};
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<Task> _tasks;
    unsigned long long _nextOrder = 0;
    bool _running = false;
    bool _busy = false;
    bool _stopping = false;
    std::thread::id _threadId;
    std::thread _thread;
};

} // namespace engine::sdk
