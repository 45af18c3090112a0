#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace testing_support {

// A time zone by its database name, with the POSIX rule that matches it for the years the
// tests use, for machines without the zone database.
struct TimeZone {
    const char* Name;
    const char* PosixRule;
};

inline constexpr TimeZone SEOUL{"Asia/Seoul", "KST-9"};
inline constexpr TimeZone NEW_YORK{"America/New_York", "EST5EDT,M3.2.0,M11.1.0"};
inline constexpr TimeZone KOLKATA{"Asia/Kolkata", "IST-5:30"};
inline constexpr TimeZone UTC{"UTC", "UTC0"};

// Sets the process's time zone while it lives and restores the previous setting after.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(TimeZone zone) {
        if (const char* old = std::getenv("TZ")) _previous = old;
        Set(zone);
    }
    ~ScopedTimeZone() {
        if (_previous) {
            ::setenv("TZ", _previous->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

    // Moves to another zone, as a device does when it travels.
    void Set(TimeZone zone) {
        struct stat info {};
        const std::string file = std::string("/usr/share/zoneinfo/") + zone.Name;
        ::setenv("TZ", ::stat(file.c_str(), &info) == 0 ? zone.Name : zone.PosixRule, 1);
        ::tzset();
    }

private:
    std::optional<std::string> _previous;
};

} // namespace testing_support
