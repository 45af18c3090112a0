#pragma once

#include "core/Singleton.h"

namespace game {

// The window manager: windows on a stack, the back key, popups.
class CommonWindowManager : public Singleton<CommonWindowManager> {
public:
    // The debug console follows the debug flags; in this build every flag check answers off,
    // so the console stays hidden.
    void UpdateChangedDebugFlag();
};

} // namespace game
