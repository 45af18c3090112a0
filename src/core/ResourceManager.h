#pragma once

#include "core/Singleton.h"
#include "engine/time/Routine.h"

namespace game {

// The background pictures of the tower view, by id.
class ResourceManager : public Singleton<ResourceManager> {
public:
    // Prepares the manager during start-up; the start-up waits for it to end.
    engine::Routine InitializeProcess();
};

} // namespace game
