/*
 * Collects work from any thread in one mutex-guarded list and runs it in posting order when
 * RunPending is called.
 */
#include "engine/time/MainThreadQueue.h"

#include "engine/log/Guard.h"

namespace engine {

namespace {
struct Work {
    std::function<void()> Run;
    std::weak_ptr<LifeToken> Owner;
    // Tells work posted without an owner from work whose owner has died; the empty weak pointer
    // looks expired in both cases.
    bool HasOwner = false;

    bool OwnerGone() const {
        if (!HasOwner) return false;
        const auto token = Owner.lock();
        return !token || !token->Alive;
    }
};

std::mutex& QueueMutex() {
    static std::mutex m;
    return m;
}
std::vector<Work>& Queue() {
    static std::vector<Work> q;
    return q;
}
} // namespace

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(QueueMutex());
    Queue().push_back(Work{std::move(work), {}, false});
}

void MainThreadQueue::Post(std::weak_ptr<LifeToken> owner, std::function<void()> work) {
    std::lock_guard lock(QueueMutex());
    Queue().push_back(Work{std::move(work), std::move(owner), true});
}

size_t MainThreadQueue::RunPending() {
    std::vector<Work> batch;
    {
        // Takes the whole list under the lock and runs it unlocked, so work may call Post without
        // deadlock; what it posts lands in the next batch.
        std::lock_guard lock(QueueMutex());
        batch.swap(Queue());
    }
    size_t ran = 0;
    for (auto& work : batch) {
        // Checked right before each item, since earlier work in the batch may have ended this
        // owner.
        if (work.OwnerGone() || !work.Run) continue;
        ++ran;
        Guarded("Main-thread work", work.Run);
    }
    return ran;
}

size_t MainThreadQueue::PendingCount() {
    std::lock_guard lock(QueueMutex());
    return Queue().size();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(QueueMutex());
    Queue().clear();
}

} // namespace engine
