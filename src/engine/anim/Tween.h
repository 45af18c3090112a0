#pragma once

namespace engine {

// The tweening package: fades and eased moves driven by the frame loop.
class Tween {
public:
    // Sets the package up with its default settings; safe to call more than once.
    static void Init();
    static bool IsInitialized();
};

} // namespace engine
