/*
 * Converts between DateTime ticks, which count from 1970 in UTC, and ISO 8601 text in the local
 * zone. Format takes no zone argument and uses the one in force, so ScopedTimeZone has to be set
 * before it is called. Parse follows the offset in the text and falls back to the local zone when
 * there is none.
 */
#include <gtest/gtest.h>

#include "engine/io/DateTimeText.h"
#include "support/ScopedTimeZone.h"

namespace {

using engine::DateTime;
using engine::DateTimeText;
using testing_support::ScopedTimeZone;

// A tick is 100 nanoseconds, hence the seven decimals that one tick needs below.
constexpr int64_t TICKS = DateTime::TicksPerSecond;
// 2026-01-01T00:00:00 UTC and 2026-07-01T00:00:00 UTC.
constexpr int64_t NEW_YEAR = 1'767'225'600 * TICKS;
constexpr int64_t MIDSUMMER = 1'782'864'000 * TICKS;

TEST(DateTimeText, FormatsLocalTimeWithOffsetAndReadsBackTheInstant) {
    // A fraction loses its trailing zeros: a quarter second is 2,500,000 ticks and prints as .25.
    // New York shows both its winter and summer offset, Kolkata an offset with minutes. Half a
    // second before 1970 has to round down to second -1 plus .5; cutting towards zero would give
    // the wrong second. The last two rows are the ends of the four-digit years.
    const struct {
        testing_support::TimeZone Zone;
        int64_t Ticks;
        const char* Text;
    } cases[] = {
        {testing_support::SEOUL, NEW_YEAR, "2026-01-01T09:00:00+09:00"},
        {testing_support::SEOUL, NEW_YEAR + TICKS / 4, "2026-01-01T09:00:00.25+09:00"},
        {testing_support::SEOUL, NEW_YEAR + 1, "2026-01-01T09:00:00.0000001+09:00"},
        {testing_support::SEOUL, NEW_YEAR + 1234567, "2026-01-01T09:00:00.1234567+09:00"},
        {testing_support::SEOUL, NEW_YEAR - 1, "2026-01-01T08:59:59.9999999+09:00"},
        {testing_support::NEW_YORK, NEW_YEAR, "2025-12-31T19:00:00-05:00"},
        {testing_support::NEW_YORK, MIDSUMMER, "2026-06-30T20:00:00-04:00"},
        {testing_support::KOLKATA, NEW_YEAR, "2026-01-01T05:30:00+05:30"},
        {testing_support::UTC, NEW_YEAR, "2026-01-01T00:00:00+00:00"},
        {testing_support::UTC, -TICKS / 2, "1969-12-31T23:59:59.5+00:00"},
        {testing_support::UTC, 951'782'400 * TICKS, "2000-02-29T00:00:00+00:00"},
        {testing_support::UTC, 13'574'563'200 * TICKS, "2400-02-29T00:00:00+00:00"},
        {testing_support::UTC, -62'135'596'800 * TICKS, "0001-01-01T00:00:00+00:00"},
        {testing_support::UTC, 253'402'300'799 * TICKS, "9999-12-31T23:59:59+00:00"},
    };
    for (const auto& c : cases) {
        ScopedTimeZone zone(c.Zone);
        EXPECT_EQ(DateTimeText::Format(DateTime{c.Ticks}), c.Text);
        EXPECT_EQ(DateTimeText::Parse(c.Text), DateTime{c.Ticks}) << c.Text;
    }
}

TEST(DateTimeText, AChangeOfZoneKeepsTheInstant) {
    ScopedTimeZone zone(testing_support::SEOUL);
    const DateTime saved{NEW_YEAR + 3 * TICKS};
    const std::string text = DateTimeText::Format(saved);

    zone.Set(testing_support::NEW_YORK);
    // Parse goes by the +09:00 in the text, not by the zone now in force.
    EXPECT_EQ(DateTimeText::Parse(text), saved);
    EXPECT_EQ(DateTimeText::Format(saved), "2025-12-31T19:00:03-05:00");
}

TEST(DateTimeText, ReadsUtcAndZonelessTexts) {
    ScopedTimeZone zone(testing_support::SEOUL);
    EXPECT_EQ(DateTimeText::Parse("2026-01-01T00:00:00Z"), DateTime{NEW_YEAR});
    // Without an offset 09:00 is Seoul time, which is midnight UTC.
    EXPECT_EQ(DateTimeText::Parse("2026-01-01T09:00:00"), DateTime{NEW_YEAR});
    // Digits past the seventh are cut, not rounded: .123456789 gives 1234567 ticks, not 1234568.
    EXPECT_EQ(DateTimeText::Parse("2026-01-01T00:00:00.123456789Z"), DateTime{NEW_YEAR + 1234567});
}

TEST(DateTimeText, RejectsMalformedTexts) {
    // Fields need their full width and a real calendar date; 1900 and 2100 are no leap years, as
    // centuries not divisible by 400. Nothing may follow the offset, not even a space.
    const char* cases[] = {
        "",
        "2026-01-01",
        "2026-01-01 09:00:00+09:00",
        "2026-1-01T09:00:00+09:00",
        "2026-13-01T09:00:00+09:00",
        "2026-00-01T09:00:00+09:00",
        "2026-02-29T09:00:00+09:00",
        "1900-02-29T00:00:00Z",
        "2100-02-29T00:00:00Z",
        "2026-04-31T09:00:00+09:00",
        "2026-01-01T24:00:00+09:00",
        "2026-01-01T09:60:00+09:00",
        "2026-01-01T09:00:60+09:00",
        "0000-01-01T00:00:00Z",
        "2026-01-01T09:00:00.+09:00",
        "2026-01-01T09:00:00+9:00",
        "2026-01-01T09:00:00+0900",
        "2026-01-01T09:00:00+09:60",
        "2026-01-01T09:00:00+09:00 ",
        "2026-01-01T09:00:00z",
        "2026-01-01T09:00:00ZZ",
        "+2026-01-01T09:00:00Z",
    };
    for (const char* text : cases) EXPECT_FALSE(DateTimeText::Parse(text).has_value()) << text;
}

TEST(DateTimeText, ClampsYearsOutsideFourDigits) {
    ScopedTimeZone zone(testing_support::UTC);
    // INT64_MAX ticks lie some 29,000 years after 1970, so the result stops at the last tick of
    // year 9999.
    EXPECT_EQ(DateTimeText::Format(DateTime{INT64_MAX}), "9999-12-31T23:59:59.9999999+00:00");
    EXPECT_EQ(DateTimeText::Format(DateTime{INT64_MIN}), "0001-01-01T00:00:00+00:00");
}

} // namespace
