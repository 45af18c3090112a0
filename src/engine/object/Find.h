#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/object/ObjectRegistry.h"

namespace engine {

// The first component of type T on an active object among the loaded scenes, or none.
template <typename T>
T* FindObjectOfType() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetObjects().FindObjectOfType<T>() : nullptr;
}

template <typename T>
std::vector<T*> FindObjectsOfType() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetObjects().FindObjectsOfType<T>() : std::vector<T*>{};
}

} // namespace engine
