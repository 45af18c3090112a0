/*
 * Reads the clocks of the current engine, which must exist before a call that goes through
 * State().
 */
#include "engine/time/Time.h"

#include "engine/Engine.h"

namespace engine {

namespace {
TimeState& State() { return Engine::Current()->TimeState(); }
} // namespace

float Time::DeltaTime() {
    const auto& t = State();
    return t.InFixedStep ? TimeState::FixedDeltaTime : t.DeltaTime;
}
float Time::UnscaledDeltaTime() { return State().UnscaledDeltaTime; }
float Time::TimeScale() { return State().TimeScale; }
// A negative scale is stored as 0, so -0.5 stops scaled time instead of turning it back.
void Time::SetTimeScale(float scale) { State().TimeScale = scale < 0.0f ? 0.0f : scale; }
double Time::ScaledTime() { return State().ScaledTime; }
double Time::UnscaledTime() { return State().UnscaledTime; }
int64_t Time::FrameCount() { return State().FrameCount; }

} // namespace engine
