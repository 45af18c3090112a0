#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/object/World.h"

namespace engine {

// The first component of type T on an active object among the loaded scenes, or none.
template <typename T>
T* FindObjectOfType() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetWorld().FindObjectOfType<T>() : nullptr;
}

template <typename T>
std::vector<T*> FindObjectsOfType() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetWorld().FindObjectsOfType<T>() : std::vector<T*>{};
}

} // namespace engine
