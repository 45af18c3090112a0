#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace engine {

// The state of the run-wide services: scene builders, object templates, layers, the audio
// package, the localisation, the game-data store, tweens, the current event system, the
// application settings and the outside services' stand-ins with their threads.
//
// The live Engine owns one. It makes its own services in one fixed order when it starts
// (EngineServices.h lists it) and frees everything in reverse order when it ends, so a new
// engine starts a clean run. The layers above the engine keep their run-wide state here as well;
// theirs is made at its first use, after the engine's own, and so freed before it.
//
// Main thread only: a service whose work runs on a thread of its own hands that work a pointer
// to its state, which outlives the thread.
class RunServices {
public:
    RunServices() = default;
    ~RunServices() { Clear(); }
    RunServices(const RunServices&) = delete;
    RunServices& operator=(const RunServices&) = delete;

    // The services of the live engine. There is no run without an engine: asking for them with
    // none alive is a programming error, logged before the program stops.
    static RunServices& Current();

    // Makes the state of type T; each type is made once per run.
    template <typename T, typename... Args>
    T& Make(Args&&... args) {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T& made = *object;
        _entries.push_back(Entry{Key<T>(), Holder(object.release(), [](void* p) { delete static_cast<T*>(p); })});
        return made;
    }

    template <typename T>
    T* Find() const {
        for (const Entry& entry : _entries)
            if (entry.Type == Key<T>()) return static_cast<T*>(entry.Object.get());
        return nullptr;
    }

    // The state of type T, made now if nothing made it yet.
    template <typename T>
    T& Get() {
        if (T* found = Find<T>()) return *found;
        return Make<T>();
    }

    // Frees everything, the last made first; a state being freed may still use the ones made
    // before it.
    void Clear() {
        while (!_entries.empty()) {
            Holder last = std::move(_entries.back().Object);
            _entries.pop_back();
            last.reset();
        }
    }

private:
    using Holder = std::unique_ptr<void, void (*)(void*)>;
    struct Entry {
        const void* Type;
        Holder Object;
    };
    template <typename T>
    static const void* Key() {
        return &TypeTag<T>;
    }
    template <typename T>
    static constexpr char TypeTag = 0;

    std::vector<Entry> _entries;
};

} // namespace engine
