/*
 * Makes the engine's wall clock return this object's _now through a captured this until
 * destruction.
 */
#include "support/FakeWallClock.h"

namespace testing_support {

FakeWallClock::FakeWallClock(engine::DateTime start) : _now(start) {
    engine::WallClock::Set([this] { return _now; });
}

FakeWallClock::~FakeWallClock() { engine::WallClock::Set(nullptr); }

} // namespace testing_support
