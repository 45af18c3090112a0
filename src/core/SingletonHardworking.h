#pragma once

#include "core/Singleton.h"

namespace game {

// Base of plain-object singletons: each construction makes the new object the instance.
// The instance is not owned here; whoever constructs it keeps it alive, and its end empties the
// slot.
template <typename T>
class SingletonHardworking {
public:
    static T* Instance() { return _instance; }

protected:
    SingletonHardworking() {
        _instance = static_cast<T*>(this);
    }
    ~SingletonHardworking() {
        if (_instance == static_cast<T*>(this)) _instance = nullptr;
    }
    SingletonHardworking(const SingletonHardworking&) = delete;
    SingletonHardworking& operator=(const SingletonHardworking&) = delete;

private:
    static inline T* _instance = nullptr;
};

} // namespace game
