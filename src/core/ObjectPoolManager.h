#pragma once

#include "core/Singleton.h"
#include "engine/time/Routine.h"

namespace game {

// Copies of object templates made ahead, handed out and taken back.
class ObjectPoolManager : public Singleton<ObjectPoolManager> {
public:
    // Prepares the manager during start-up; the start-up waits for it to end.
    engine::Routine InitializeProcess();
};

} // namespace game
