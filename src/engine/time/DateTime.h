#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// A wall-clock instant in 100-nanosecond ticks since 1970-01-01 00:00 UTC.
// The save files write it as local time with the UTC offset; the instant itself has no zone.
struct DateTime {
    static constexpr int64_t TicksPerSecond = 10'000'000;

    int64_t Ticks = 0;

    // The device's wall clock, through the injectable clock below.
    static DateTime Now();
    static DateTime FromUnixSeconds(double seconds);

    DateTime AddSeconds(double seconds) const;
    // Seconds from `earlier` to this instant (negative when `earlier` lies ahead).
    double SecondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;
};

// Replaces the wall clock, for tests that move time. Pass nullptr to go back to the system clock.
class WallClock {
public:
    static void Set(std::function<DateTime()> now);
};

} // namespace engine
