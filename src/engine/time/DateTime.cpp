/*
 * Reads the wall clock, or the function a test put in its place, and converts between seconds and
 * 100-nanosecond ticks.
 */
#include "engine/time/DateTime.h"

#include <chrono>
#include <cmath>
#include <mutex>

namespace engine {

namespace {
std::mutex& ClockMutex() {
    static std::mutex m;
    return m;
}
std::function<DateTime()>& ClockOverride() {
    static std::function<DateTime()> now;
    return now;
}
} // namespace

DateTime DateTime::Now() {
    {
        // The lock is held while the replacement clock runs, so that function must not call Now or
        // WallClock::Set itself: the mutex is not recursive.
        std::lock_guard lock(ClockMutex());
        if (ClockOverride()) return ClockOverride()();
    }
    using namespace std::chrono;
    const auto since = system_clock::now().time_since_epoch();
    return DateTime{duration_cast<duration<int64_t, std::ratio<1, TicksPerSecond>>>(since).count()};
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    // Rounds to the nearest tick instead of cutting off: 0.25 seconds becomes 2,500,000 ticks.
    return DateTime{static_cast<int64_t>(std::llround(seconds * TicksPerSecond))};
}

DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime{Ticks + static_cast<int64_t>(std::llround(seconds * TicksPerSecond))};
}

double DateTime::SecondsSince(DateTime earlier) const {
    // Subtracts as integers first, so the large tick counts lose no precision before the division.
    return static_cast<double>(Ticks - earlier.Ticks) / TicksPerSecond;
}

void WallClock::Set(std::function<DateTime()> now) {
    std::lock_guard lock(ClockMutex());
    ClockOverride() = std::move(now);
}

} // namespace engine
