#pragma once

namespace game {

// The progress timer's data type, kept for the framework's users: the time of the last save
// check, and Init and Update, which this game leaves empty.
class ProgressGame {
public:
    float _checkSaveTime = 0.0f;

    void Init() {}
    void Update(float /*tick*/) {}
};

} // namespace game
