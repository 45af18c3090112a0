#pragma once

#include "engine/time/DateTime.h"

namespace testing_support {

// A clock that stands still until a test advances it; restores the real clock when it ends.
class FakeWallClock {
public:
    explicit FakeWallClock(engine::DateTime start = engine::DateTime::FromUnixSeconds(1'767'225'600)); // 2026-01-01 UTC
    ~FakeWallClock();
    FakeWallClock(const FakeWallClock&) = delete;
    FakeWallClock& operator=(const FakeWallClock&) = delete;

    engine::DateTime Now() const { return _now; }
    void Set(engine::DateTime now) { _now = now; }
    void Advance(double seconds) { _now = _now.AddSeconds(seconds); }

private:
    engine::DateTime _now;
};

} // namespace testing_support
