#include "engine/io/DateTimeText.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::hh_mm_ss;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;
using std::chrono::sys_days;
using std::chrono::sys_seconds;
using std::chrono::year_month_day;

// The instants' own unit: 100 ns.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, DateTime::TicksPerSecond>>;
constexpr int FRACTION_DIGITS = 7;

// The local times a text can hold: the four-digit years.
constexpr sys_seconds MIN_LOCAL_TIME{sys_days{std::chrono::year{1} / std::chrono::January / 1}};
constexpr sys_seconds MAX_LOCAL_TIME{sys_days{std::chrono::year{9999} / std::chrono::December / 31} + days{1} -
                                     seconds{1}};

// The local zone's offset from UTC at a UTC instant, in seconds; 0 when the C library cannot
// tell (instants far outside its range).
int64_t LocalOffsetSeconds(int64_t utcSeconds) {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

// Reads exactly `count` decimal digits at `pos`.
bool ReadDigits(std::string_view text, size_t pos, size_t count, int& out) {
    if (pos + count > text.size()) return false;
    out = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

bool Expect(std::string_view text, size_t pos, char c) { return pos < text.size() && text[pos] == c; }

} // namespace

std::string DateTimeText::Format(DateTime instant) {
    tzset();
    const Ticks ticks{instant.Ticks};
    const sys_seconds utc{floor<seconds>(ticks)};
    // The fraction from the tick count itself: the whole seconds of the earliest instants, in
    // ticks, lie below the tick range.
    int64_t fraction = ticks.count() % DateTime::TicksPerSecond;
    if (fraction < 0) fraction += DateTime::TicksPerSecond;
    const int64_t offsetMinutes = LocalOffsetSeconds(utc.time_since_epoch().count()) / 60;

    sys_seconds local = utc + minutes{offsetMinutes};
    if (local < MIN_LOCAL_TIME) {
        local = MIN_LOCAL_TIME;
        fraction = 0;
    } else if (local > MAX_LOCAL_TIME) {
        local = MAX_LOCAL_TIME;
        fraction = DateTime::TicksPerSecond - 1;
    }

    const sys_days day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss time{local - day};

    char buffer[48];
    int length = std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                               static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                               static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                               static_cast<int>(time.seconds().count()));
    std::string text(buffer, static_cast<size_t>(length));

    if (fraction != 0) {
        length = std::snprintf(buffer, sizeof buffer, ".%07d", static_cast<int>(fraction));
        std::string digits(buffer, static_cast<size_t>(length));
        while (digits.back() == '0') digits.pop_back();
        text += digits;
    }

    const int64_t absMinutes = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    length = std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+',
                           static_cast<int>(absMinutes / 60), static_cast<int>(absMinutes % 60));
    text.append(buffer, static_cast<size_t>(length));
    return text;
}

std::optional<DateTime> DateTimeText::Parse(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, 0, 4, year) || !Expect(text, 4, '-') || !ReadDigits(text, 5, 2, month) ||
        !Expect(text, 7, '-') || !ReadDigits(text, 8, 2, day) || !Expect(text, 10, 'T') ||
        !ReadDigits(text, 11, 2, hour) || !Expect(text, 13, ':') || !ReadDigits(text, 14, 2, minute) ||
        !Expect(text, 16, ':') || !ReadDigits(text, 17, 2, second)) {
        return std::nullopt;
    }
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;

    size_t pos = 19;
    int64_t fraction = 0;
    if (Expect(text, pos, '.')) {
        ++pos;
        int digitCount = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (digitCount < FRACTION_DIGITS) fraction = fraction * 10 + (text[pos] - '0');
            ++digitCount;
            ++pos;
        }
        if (digitCount == 0) return std::nullopt;
        for (int i = digitCount; i < FRACTION_DIGITS; ++i) fraction *= 10;
    }

    const int64_t localSeconds =
        (sys_seconds{sys_days{date}} + hours{hour} + minutes{minute} + seconds{second}).time_since_epoch().count();
    int64_t utcSeconds = 0;
    if (pos == text.size()) {
        // A local time of the current zone: the offset is the zone's at that instant, which
        // depends on the instant itself, so settle it in two rounds (enough across a change of
        // summer time).
        tzset();
        const int64_t guess = localSeconds - LocalOffsetSeconds(localSeconds);
        utcSeconds = localSeconds - LocalOffsetSeconds(guess);
    } else if (text[pos] == 'Z' && pos + 1 == text.size()) {
        utcSeconds = localSeconds;
    } else if ((text[pos] == '+' || text[pos] == '-') && pos + 6 == text.size()) {
        int offsetHours = 0, offsetMinutes = 0;
        if (!ReadDigits(text, pos + 1, 2, offsetHours) || !Expect(text, pos + 3, ':') ||
            !ReadDigits(text, pos + 4, 2, offsetMinutes) || offsetHours > 23 || offsetMinutes > 59) {
            return std::nullopt;
        }
        const int64_t offset = (offsetHours * 60 + offsetMinutes) * 60;
        utcSeconds = localSeconds - (text[pos] == '-' ? -offset : offset);
    } else {
        return std::nullopt;
    }
    return DateTime{utcSeconds * DateTime::TicksPerSecond + fraction};
}

} // namespace engine
