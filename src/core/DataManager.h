#pragma once

#include "core/Singleton.h"
#include "engine/time/Routine.h"

namespace game {

// The pool definitions of the game data, by record key.
class DataManager : public Singleton<DataManager> {
public:
    // Prepares the manager during start-up; the start-up waits for it to end.
    engine::Routine InitializeProcess();
};

} // namespace game
