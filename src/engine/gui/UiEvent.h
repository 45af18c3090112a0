#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {

// A list of listeners of an interface event (a click, a scroll). Listeners run in the order
// they were added, over a snapshot taken when the event is raised: one added while it runs
// waits for the next time, one removed while it runs is not called any more. A listener added
// with an owner is skipped (and dropped) once that owner is freed.
//
// Listeners are told apart by the id AddListener returns; RemoveListener takes it.
template <typename... Args>
class UiEvent {
public:
    using ListenerId = uint64_t;
    using Handler = std::function<void(Args...)>;

    ListenerId AddListener(Handler handler) { return Add(std::move(handler), {}, false); }
    ListenerId AddListener(const Lifetime& owner, Handler handler) {
        return Add(std::move(handler), owner.Token(), true);
    }
    // False when no listener has this id (already removed).
    bool RemoveListener(ListenerId id) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if ((*it)->Id != id) continue;
            (*it)->Removed = true;
            _entries.erase(it);
            return true;
        }
        return false;
    }
    void RemoveAllListeners() {
        for (auto& entry : _entries) entry->Removed = true;
        _entries.clear();
    }
    size_t ListenerCount() const { return _entries.size(); }

    // Runs the listeners. An exception from one is logged and the others still run.
    void Invoke(Args... args) {
        if (_entries.empty()) return;
        // Entries are shared so a listener may remove itself, or others, while this runs.
        std::vector<std::shared_ptr<Entry>> snapshot;
        snapshot.swap(_spare);
        snapshot.assign(_entries.begin(), _entries.end());
        for (const auto& entry : snapshot) {
            if (entry->Removed) continue;
            if (entry->HasOwner) {
                const auto token = entry->Owner.lock();
                if (!token || !token->Alive) {
                    RemoveListener(entry->Id);
                    continue;
                }
            }
            Call(entry->Run, args...);
        }
        snapshot.clear();
        if (_spare.capacity() < snapshot.capacity()) _spare.swap(snapshot);
    }

private:
    struct Entry {
        ListenerId Id = 0;
        Handler Run;
        std::weak_ptr<LifeToken> Owner;
        bool HasOwner = false;
        bool Removed = false;
    };
    ListenerId Add(Handler handler, std::weak_ptr<LifeToken> owner, bool hasOwner) {
        auto entry = std::make_shared<Entry>();
        entry->Id = ++_nextId;
        entry->Run = std::move(handler);
        entry->Owner = std::move(owner);
        entry->HasOwner = hasOwner;
        _entries.push_back(std::move(entry));
        return _nextId;
    }
    static void Call(const Handler& handler, Args... args);

    std::vector<std::shared_ptr<Entry>> _entries;
    std::vector<std::shared_ptr<Entry>> _spare;
    ListenerId _nextId = 0;
};

namespace detail {
// Runs a listener behind the engine's catch-and-log boundary.
void GuardedUiCall(const std::function<void()>& call);
} // namespace detail

template <typename... Args>
void UiEvent<Args...>::Call(const Handler& handler, Args... args) {
    if (!handler) return;
    detail::GuardedUiCall([&] { handler(args...); });
}

} // namespace engine
