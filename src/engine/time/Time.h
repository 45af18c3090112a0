#pragma once

#include <cstdint>

namespace engine {

// The clocks of the frame loop, read through the Time facade.
struct TimeState {
    static constexpr float FixedDeltaTime = 0.02f;
    static constexpr int MaxFixedStepsPerFrame = 8;

    float TimeScale = 1.0f;
    float DeltaTime = 0.0f;         // scaled
    float UnscaledDeltaTime = 0.0f;
    double ScaledTime = 0.0;        // seconds of scaled time since the start
    double UnscaledTime = 0.0;
    int64_t FrameCount = 0;
    float FixedAccumulator = 0.0f;
    bool InFixedStep = false;
};

class Time {
public:
    // Inside FixedUpdate this is the fixed step; elsewhere the scaled frame time.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return TimeState::FixedDeltaTime; }
    static float TimeScale();
    static void SetTimeScale(float scale);
    static double ScaledTime();
    static double UnscaledTime();
    static int64_t FrameCount();
};

} // namespace engine
