#pragma once

namespace game {

// A progress timer that was never given any work: its operations do nothing.
class ProgressGame {
public:
    float _checkSaveTime = 0.0f;

    void Init() {}
    void Update(float /*tick*/) {}
};

} // namespace game
