/*
 * Runs posted work one task at a time on a worker thread that the first Post starts. Post adds a
 * task with its due time to a shared list; Loop takes the earliest, holds it for the task delay
 * and runs it with the mutex open. One condition variable serves both directions: it wakes Loop
 * for new work or a stop, and WaitIdle when a task has ended.
 */
#include "engine/sdk/SdkThread.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace engine::sdk {

namespace {

// Only a whole positive number counts: "250" gives 250 ms, while "250ms", "-5" or an empty text
// give none. Larger values are capped at a minute.
std::chrono::milliseconds DelayFromEnvironment() {
    const char* text = std::getenv("CRITTER_SDK_TASK_DELAY_MS");
    if (!text || !*text) return std::chrono::milliseconds(0);
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end != '\0' || value <= 0) return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(std::min(value, 60'000L));
}

} // namespace

// The name is kept as a pointer, so its text must outlive this object. The environment is read
// here once.
SdkThread::SdkThread(const char* name) : _name(name), _environmentDelay(DelayFromEnvironment()) {}

SdkThread::~SdkThread() { Stop(); }

void SdkThread::Post(std::function<void()> work, float delaySeconds) {
    const auto due = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<float>(std::max(0.0f, delaySeconds)));
    std::lock_guard lock(_mutex);
    _tasks.push_back(Task{due, _nextOrder++, std::move(work)});
    // Loop starts by taking the mutex held here, so it cannot look at the list before this Post is
    // done. A _stopping left over from Stop would end it at once.
    if (!_running) {
        _running = true;
        _stopping = false;
        _thread = std::thread([this] { Loop(); });
    }
    _changed.notify_all();
}

bool SdkThread::IsCurrent() const { return std::this_thread::get_id() == _threadId; }

void SdkThread::Loop() {
    std::unique_lock lock(_mutex);
    _threadId = std::this_thread::get_id();
    while (!_stopping) {
        if (_tasks.empty()) {
            _changed.wait(lock);
            continue;
        }
        // The list is unsorted; the posting number settles equal due times.
        auto next = std::min_element(_tasks.begin(), _tasks.end(), [](const Task& a, const Task& b) {
            return a.Due != b.Due ? a.Due < b.Due : a.Order < b.Order;
        });
        if (next->Due > std::chrono::steady_clock::now()) {
            // A copy: while we wait, a new task may move the list and the entry with it.
            const auto due = next->Due;
            _changed.wait_until(lock, due);
            continue;
        }
        std::function<void()> work = std::move(next->Work);
        _tasks.erase(next);
        // Set under the same lock that removed the task, so WaitIdle never finds an empty list
        // while the task has yet to run.
        _busy = true;
        if (const auto delay = TaskDelay(); delay.count() > 0) {
            // Waits with the lock open, so posting and stopping go on meanwhile; a stop drops the task.
            _changed.wait_for(lock, delay, [this] { return _stopping; });
            if (_stopping) {
                _busy = false;
                _changed.notify_all();
                break;
            }
        }
        // The work may call Post, which takes this non-recursive mutex.
        lock.unlock();
        // An exception leaving the thread's function would end the whole process.
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string(_name) + ": " + e.what());
        } catch (...) {
            Log::Error(std::string(_name) + ": unknown failure");
        }
        lock.lock();
        _busy = false;
        _changed.notify_all();
    }
}

void SdkThread::SetTaskDelay(std::chrono::milliseconds delay) { _taskDelayMs = delay.count(); }

// The larger delay wins: a floor of 200 ms turns 50 into 200 but leaves 500 alone.
std::chrono::milliseconds SdkThread::TaskDelay() const {
    return std::max(_environmentDelay, std::chrono::milliseconds(_taskDelayMs.load()));
}

// Tasks not yet due count as queued, so one posted with a delay longer than the timeout gives
// false.
bool SdkThread::WaitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, timeout, [this] { return _tasks.empty() && !_busy; });
}

void SdkThread::Stop() {
    std::thread thread;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _tasks.clear();
        _changed.notify_all();
        // Taken out under the lock but joined after it is released, because Loop needs the mutex
        // to finish. A task already running is waited for.
        thread = std::move(_thread);
        _running = false;
    }
    if (thread.joinable()) {
        // A service torn down from its own thread (a callback that ends the run) cannot join itself.
        if (thread.get_id() == std::this_thread::get_id()) thread.detach();
        else thread.join();
    }
    std::lock_guard lock(_mutex);
    _threadId = {};
}

} // namespace engine::sdk
