#pragma once

#include "engine/object/Component.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

// Base of the manager components: one instance per type, reached through Instance().
// An object registers itself when it is created (its Awake); a use before that finds it among
// the loaded objects. No instance is ever made on demand. An object whose creation finds another
// live instance registered destroys its whole scene object. The slot holds a handle that reads
// empty once its object is freed, so a scene or an engine that goes takes its instances along.
template <typename T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        if (!_instance) _instance = engine::MakeRef(engine::FindObjectOfType<T>());
        return _instance.Get();
    }

protected:
    // The creation step. Subclasses that extend it call this first.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (T* registered = _instance.Get(); registered && registered != self) {
            engine::Destroy(GetGameObject());
            return;
        }
        _instance = engine::MakeRef(*self);
    }

private:
    static inline engine::Ref<T> _instance;
};

} // namespace game
