#pragma once

#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/GameEvents.h"
#include "core/Singleton.h"
#include "engine/object/Ref.h"

namespace game {

// The game-event bus. A sender takes a pooled event object (GetEvent), fills it and queues it;
// once a frame, in its Update, the bus delivers the queue in arrival order to the listeners of
// each event's exact class, in the order they registered, and frees the object for reuse.
// An event whose class has no listener is refused when it is queued. A listener that belongs to
// a component is dropped once that component is gone and never called after.
// Main thread only.
class EventManager : public Singleton<EventManager> {
public:
    // Identifies a listener: the same method on the same object for the same event class.
    // An object with a life token (a component) is told apart by its token, not by its address:
    // a new object made where a freed one lay is another listener, even before the dead entry
    // is pruned. The registered handler keeps the token's memory, so no later token shares it.
    struct ListenerKey {
        std::type_index EventType = typeid(void);
        const void* Target = nullptr;
        const engine::LifeToken* Life = nullptr;
        std::array<unsigned char, 32> Method{};

        bool operator==(const ListenerKey& other) const {
            return EventType == other.EventType && Target == other.Target && Life == other.Life &&
                   Method == other.Method;
        }
    };
    struct ListenerKeyHash {
        size_t operator()(const ListenerKey& k) const;
    };

    // A listener of event class T.
    template <typename T>
    struct EventDelegate {
        ListenerKey Key;
        std::function<void(T&)> Function;
        std::weak_ptr<engine::LifeToken> Owner;
        bool HasOwner = false;

        template <typename C>
        static EventDelegate Of(C* target, void (C::*method)(T&)) {
            static_assert(sizeof(method) <= sizeof(ListenerKey::Method));
            EventDelegate d;
            d.Key.EventType = typeid(T);
            d.Key.Target = target;
            std::memcpy(d.Key.Method.data(), &method, sizeof(method));
            d.Function = [target, method](T& e) { (target->*method)(e); };
            if constexpr (std::is_base_of_v<engine::Lifetime, C>) {
                d.Owner = target->Token();
                d.HasOwner = true;
                d.Key.Life = d.Owner.lock().get();
            }
            return d;
        }

        static EventDelegate Of(void (*function)(T&)) {
            EventDelegate d;
            d.Key.EventType = typeid(T);
            std::memcpy(d.Key.Method.data(), &function, sizeof(function));
            d.Function = function;
            return d;
        }
    };

    // The bus's handler for one registered listener; handlers of the same listener compare equal.
    struct Handler {
        ListenerKey Key;
        std::function<void(GameEvent&)> Call;
        std::weak_ptr<engine::LifeToken> Owner;
        bool HasOwner = false;

        bool IsDead() const;
        bool operator==(const Handler& other) const { return Key == other.Key; }
    };

    struct PermanentInfo {
        std::type_index Type;
        ListenerKey Delegate;
        std::shared_ptr<Handler> EventDelegate;
    };

    // Scene settings: with the limit on, a frame delivers at most ProcessingLimitPerTick + 1 events.
    bool LimitQueueProcessing = false;
    int ProcessingLimitPerTick = 0;

    // A free event object of class T, marked occupied; a new one when none is free.
    template <typename T>
    T* GetEvent() {
        static_assert(std::is_base_of_v<GameEvent, T>);
        auto& pool = _events[typeid(T)];
        for (auto& e : pool) {
            if (!e->Occupied) {
                e->Occupied = true;
                return static_cast<T*>(e.get());
            }
        }
        pool.push_back(std::make_unique<T>());
        pool.back()->Occupied = true;
        return static_cast<T*>(pool.back().get());
    }

    // True: queued for delivery. False: nobody listens to the event's exact class; the object is free again.
    bool QueueEvent(GameEvent& e);
    // Delivers at once to the listeners of the event's exact class, then frees the object.
    void TriggerEvent(GameEvent& e);

    template <typename T>
    void AddListener(const EventDelegate<T>& del) {
        AddDelegate(del);
    }
    template <typename T, typename C>
    void AddListener(C* target, void (C::*method)(T&)) {
        AddListener(EventDelegate<T>::Of(target, method));
    }
    template <typename T>
    void AddListener(void (*function)(T&)) {
        AddListener(EventDelegate<T>::Of(function));
    }

    // Hears the next event of its class, then is removed.
    template <typename T>
    void AddListenerOnce(const EventDelegate<T>& del) {
        if (auto handler = AddDelegate(del)) _onceLookups[handler.get()] = true;
    }

    // Kept by RemoveListener and RemoveAll.
    template <typename T>
    void AddListenerPermanent(const EventDelegate<T>& del) {
        if (FindPermanent(del.Key) != _permanentLookups.end()) return;
        if (AddDelegate(del)) _permanentLookups.emplace_back(del.Key, std::type_index(typeid(T)));
    }

    template <typename T>
    void RemoveListener(const EventDelegate<T>& del) {
        RemoveByKey(del.Key, typeid(T));
    }
    template <typename T, typename C>
    void RemoveListener(C* target, void (C::*method)(T&)) {
        RemoveListener(EventDelegate<T>::Of(target, method));
    }

    template <typename T>
    bool HasListener(const EventDelegate<T>& del) const {
        return _delegateLookup.count(del.Key) != 0;
    }
    template <typename T, typename C>
    bool HasListener(C* target, void (C::*method)(T&)) const {
        return HasListener(EventDelegate<T>::Of(target, method));
    }

    // Drops every listener but the permanent ones, empties the queue and frees every pooled object.
    void RemoveAll();

    size_t QueuedCount() const { return _eventQueue.size(); }
    size_t PoolSize(std::type_index type) const;

protected:
    // Replaces the singleton's creation step: the bus never registers itself and is found by
    // look-up at its first use.
    void Awake() override;
    void Update() override;

private:
    template <typename T>
    std::shared_ptr<Handler> AddDelegate(const EventDelegate<T>& del) {
        if (const auto found = _delegateLookup.find(del.Key); found != _delegateLookup.end()) {
            if (!found->second->IsDead()) return nullptr;
            RemoveHandler(found->second, typeid(T));
        }
        auto handler = std::make_shared<Handler>();
        handler->Key = del.Key;
        handler->Owner = del.Owner;
        handler->HasOwner = del.HasOwner;
        handler->Call = [function = del.Function](GameEvent& e) { function(static_cast<T&>(e)); };
        _delegateLookup[del.Key] = handler;
        _delegates[typeid(T)].push_back(handler);
        return handler;
    }

    using PermanentList = std::vector<std::pair<ListenerKey, std::type_index>>;
    PermanentList::iterator FindPermanent(const ListenerKey& key);
    void RemoveByKey(const ListenerKey& key, std::type_index type);
    // Removes a listener whatever its kind (used for dead and once listeners).
    // Takes the handler by value: the references callers hold point into the tables it edits.
    void RemoveHandler(std::shared_ptr<Handler> handler, std::type_index type);
    void PruneDead(std::type_index type);

    std::deque<GameEvent*> _eventQueue;
    std::unordered_map<std::type_index, std::vector<std::unique_ptr<GameEvent>>> _events;
    std::unordered_map<std::type_index, std::vector<std::shared_ptr<Handler>>> _delegates;
    std::unordered_map<ListenerKey, std::shared_ptr<Handler>, ListenerKeyHash> _delegateLookup;
    std::map<const Handler*, bool> _onceLookups;
    PermanentList _permanentLookups;
    std::vector<PermanentInfo> _clearCache;
};

} // namespace game
