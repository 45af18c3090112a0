#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {

// Work that other threads hand to the main thread. Post never runs work inline; the frame loop
// runs, once a frame, what was posted before that run began (later posts wait for the next frame).
// What the work throws is logged and the rest still runs.
//
// Two forms:
// - Post(owner, work): work that only concerns its owner (a window showing a sign-in result,
//   a panel refreshing a list) is skipped when the owner is gone by the time it would run.
// - Post(work): work that must happen whatever closed meanwhile. Anything that grants the
//   player something (an earned reward, a purchase) goes this way, never with a window as its
//   owner, so that closing the window first cannot lose it.
class MainThreadQueue {
public:
    static void Post(std::function<void()> work);
    // The owner's token: take it on the main thread (owner.Token()) when the request starts, and
    // post with it from any thread.
    static void Post(std::weak_ptr<LifeToken> owner, std::function<void()> work);
    // The same from the main thread, with the owner itself.
    static void Post(const Lifetime& owner, std::function<void()> work) { Post(owner.Token(), std::move(work)); }
    // Runs what is queued now; returns how many ran (skipped work does not count).
    static size_t RunPending();
    static size_t PendingCount();
    static void Clear();
};

} // namespace engine
