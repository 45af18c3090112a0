#pragma once

#include "engine/object/Component.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

// The instance slots of every singleton type in use, so that tests can empty them all.
class SingletonSlots {
public:
    static void Remember(void (*reset)());
    static void ResetAllForTests();
};

// Base of the manager components: one instance per type, reached through Instance().
// An object registers itself when it is created (its Awake); a use before that finds it among
// the loaded objects. No instance is ever made on demand. An object whose creation finds another
// live instance registered destroys its whole scene object.
template <typename T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        RememberSlot();
        if (!_instance) _instance = engine::MakeRef(engine::FindObjectOfType<T>());
        return _instance.Get();
    }

protected:
    // The creation step. Subclasses that extend it call this first.
    void Awake() override {
        RememberSlot();
        T* self = static_cast<T*>(this);
        if (T* registered = _instance.Get(); registered && registered != self) {
            engine::Destroy(GetGameObject());
            return;
        }
        _instance = engine::MakeRef(*self);
    }

private:
    static void RememberSlot() {
        static const bool remembered = (SingletonSlots::Remember([] { _instance = nullptr; }), true);
        (void)remembered;
    }
    static inline engine::Ref<T> _instance;
};

} // namespace game
