#include "engine/io/DateTimeText.h"

#include <cstdint>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

constexpr int64_t SECONDS_PER_DAY = 86'400;
constexpr int FRACTION_DIGITS = 7;

int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146'097 + doe - 719'468;
}

struct CivilDate {
    int64_t Year;
    int Month;
    int Day;
};

CivilDate CivilFromDays(int64_t days) {
    days += 719'468;
    const int64_t era = FloorDiv(days, 146'097);
    const int64_t doe = days - era * 146'097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

bool IsLeapYear(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int64_t y, int m) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : DAYS[m - 1];
}

const int64_t MIN_LOCAL_SECONDS = DaysFromCivil(1, 1, 1) * SECONDS_PER_DAY;
const int64_t MAX_LOCAL_SECONDS = DaysFromCivil(9999, 12, 31) * SECONDS_PER_DAY + SECONDS_PER_DAY - 1;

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
    const int64_t utcSeconds = FloorDiv(instant.Ticks, DateTime::TicksPerSecond);
    int64_t fraction = instant.Ticks % DateTime::TicksPerSecond;
    if (fraction < 0) fraction += DateTime::TicksPerSecond;
    const int64_t offsetMinutes = LocalOffsetSeconds(utcSeconds) / 60;

    int64_t localSeconds = utcSeconds + offsetMinutes * 60;
    if (localSeconds < MIN_LOCAL_SECONDS) {
        localSeconds = MIN_LOCAL_SECONDS;
        fraction = 0;
    } else if (localSeconds > MAX_LOCAL_SECONDS) {
        localSeconds = MAX_LOCAL_SECONDS;
        fraction = DateTime::TicksPerSecond - 1;
    }

    const int64_t days = FloorDiv(localSeconds, SECONDS_PER_DAY);
    const int64_t secondOfDay = localSeconds - days * SECONDS_PER_DAY;
    const CivilDate date = CivilFromDays(days);

    char buffer[48];
    int length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", static_cast<int>(date.Year),
                               date.Month, date.Day, static_cast<int>(secondOfDay / 3600),
                               static_cast<int>(secondOfDay / 60 % 60), static_cast<int>(secondOfDay % 60));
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
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59) {
        return std::nullopt;
    }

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

    const int64_t localSeconds = DaysFromCivil(year, month, day) * SECONDS_PER_DAY + hour * 3600 + minute * 60 + second;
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
