/*
 * Delivers pooled events to handlers kept in one chain per event class. QueueEvent accepts an
 * event only if its class has a chain, Update drains the queue and TriggerEvent walks the chain.
 * Each handler sits both in its chain and in the look-up by key, with side tables marking the once
 * and permanent ones, so adding and removing must keep them in step. The pools in _events own the
 * event objects; the queue holds plain pointers.
 */
#include "core/EventManager.h"

#include <algorithm>
#include <exception>

#include "engine/log/Guard.h"
#include "engine/log/Log.h"

namespace game {

size_t EventManager::ListenerKeyHash::operator()(const ListenerKey& k) const {
    size_t h = k.EventType.hash_code() ^ (std::hash<const void*>()(k.Target) << 1) ^
               (std::hash<const void*>()(k.Life) << 2);
    // Unused bytes of Method are zero from its initializer, so equal keys hash alike.
    for (unsigned char b : k.Method) h = h * 131 + b;
    return h;
}

bool EventManager::Handler::IsDead() const {
    // Static functions and targets without a life token have no owner to outlive, so they stay
    // until removed.
    if (!HasOwner) return false;
    const auto owner = Owner.lock();
    return !owner || !owner->Alive;
}

void EventManager::Awake() {
    _eventQueue.clear();
    _events.clear();
    _delegateLookup.clear();
    _onceLookups.clear();
    _permanentLookups.clear();
    _delegates.clear();
    _clearCache.clear();
}

void EventManager::Update() {
    int count = 0;
    while (!_eventQueue.empty()) {
        // The count is tested before it grows: with a limit of 2, events go out at counts 0, 1 and
        // 2, and the loop stops at 3.
        if (LimitQueueProcessing && count > ProcessingLimitPerTick) break;
        GameEvent* e = _eventQueue.front();
        // Popped before delivery, because a listener may queue more events or empty the queue
        // through RemoveAll.
        _eventQueue.pop_front();
        TriggerEvent(*e);
        if (LimitQueueProcessing) ++count;
    }
}

bool EventManager::QueueEvent(GameEvent& e) {
    const std::type_index type = typeid(e);
    // Dead listeners go first; otherwise a chain holding nothing else would make the event look
    // wanted.
    PruneDead(type);
    if (!_delegates.count(type)) {
        e.Occupied = false;
        return false;
    }
    _eventQueue.push_back(&e);
    return true;
}

void EventManager::TriggerEvent(GameEvent& e) {
    // The object is free again however delivery ends.
    struct Release {
        GameEvent& Event;
        ~Release() { Event.Occupied = false; }
    } release{e};
    const std::type_index type = typeid(e);
    const auto it = _delegates.find(type);
    if (it == _delegates.end()) return;
    // A listener may add or remove listeners while it runs: walk a copy of the chain.
    const std::vector<std::shared_ptr<Handler>> chain = it->second;
    for (const auto& handler : chain) {
        if (handler->IsDead()) {
            RemoveHandler(handler, type);
            continue;
        }
        // Removed before the call, so an event of this class triggered from inside it does not
        // reach the listener again.
        if (_onceLookups.erase(handler.get())) RemoveHandler(handler, type);
        // Each listener on its own: one that throws does not keep the rest from hearing.
        engine::Guarded("EventManager: a listener", [&] { handler->Call(e); });
    }
}

EventManager::PermanentList::iterator EventManager::FindPermanent(const ListenerKey& key) {
    return std::find_if(_permanentLookups.begin(), _permanentLookups.end(),
                        [&](const auto& entry) { return entry.first == key; });
}

void EventManager::RemoveByKey(const ListenerKey& key, std::type_index type) {
    const auto found = _delegateLookup.find(key);
    if (found == _delegateLookup.end()) return;
    if (!_delegates.count(type)) return;
    if (FindPermanent(key) != _permanentLookups.end()) return;
    RemoveHandler(found->second, type);
}

void EventManager::RemoveHandler(std::shared_ptr<Handler> handler, std::type_index type) {
    const auto chain = _delegates.find(type);
    if (chain != _delegates.end()) {
        std::erase(chain->second, handler);
        // An empty chain must not stay: QueueEvent takes the entry's presence to mean that someone
        // listens.
        if (chain->second.empty()) _delegates.erase(chain);
    }
    _delegateLookup.erase(handler->Key);
    _onceLookups.erase(handler.get());
    if (auto permanent = FindPermanent(handler->Key); permanent != _permanentLookups.end())
        _permanentLookups.erase(permanent);
}

void EventManager::PruneDead(std::type_index type) {
    const auto chain = _delegates.find(type);
    if (chain == _delegates.end()) return;
    // Collected first, since RemoveHandler edits the chain and may erase it.
    std::vector<std::shared_ptr<Handler>> dead;
    for (const auto& handler : chain->second)
        if (handler->IsDead()) dead.push_back(handler);
    for (const auto& handler : dead) RemoveHandler(handler, type);
}

void EventManager::RemoveAll() {
    _onceLookups.clear();
    _eventQueue.clear();
    _clearCache.clear();
    // Permanent handlers are saved before the tables are cleared, then put back in the order they
    // became permanent.
    for (const auto& [key, type] : _permanentLookups) {
        const auto found = _delegateLookup.find(key);
        if (found != _delegateLookup.end()) _clearCache.push_back(PermanentInfo{type, key, found->second});
    }
    _delegates.clear();
    _delegateLookup.clear();
    for (const PermanentInfo& info : _clearCache) {
        _delegateLookup[info.Delegate] = info.EventDelegate;
        _delegates[info.Type].push_back(info.EventDelegate);
    }
    // Pooled objects are kept for reuse; only their marks are reset.
    for (auto& [type, pool] : _events)
        for (auto& e : pool) e->Occupied = false;
}

size_t EventManager::PoolSize(std::type_index type) const {
    const auto it = _events.find(type);
    return it == _events.end() ? 0 : it->second.size();
}

} // namespace game
