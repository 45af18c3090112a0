/*
 * Checks which culture is chosen for a system language and how numbers are written and read in it.
 * Formatting is tested separately for 64-bit integers and doubles, with rounding, grouping and the
 * allowed range of decimals. Parsing is tested through both entry points: TryParseDouble answers
 * nothing for bad text, while ParseDouble throws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/i18n/Culture.h"
#include "engine/io/FormatError.h"

namespace {

using engine::Culture;
using engine::SystemLanguage;

// Japanese has no culture of its own here and gets the English one. The other tests use Invariant,
// so they do not depend on the language set last.
TEST(Culture, FollowsTheSystemLanguageWithEnglishAsFallback) {
    const struct {
        SystemLanguage language;
        const char* name;
    } cases[] = {
        {SystemLanguage::English, "en-US"},
        {SystemLanguage::Korean, "ko-KR"},
        {SystemLanguage::Japanese, "en-US"},
    };
    for (const auto& c : cases) {
        engine::Application::SetSystemLanguage(c.language);
        const Culture culture = Culture::Current();
        EXPECT_EQ(culture.Name(), c.name);
        EXPECT_EQ(culture.FormatNumber(std::int64_t{1234567}, 0), "1,234,567");
    }
}

// The smallest 64-bit value has no positive counterpart in its type, so a formatter that simply
// negates it would overflow.
TEST(Culture, FormatsWholeNumbersWithGroups) {
    const Culture culture = Culture::Invariant();
    const struct {
        std::int64_t value;
        int decimals;
        const char* text;
    } cases[] = {
        {0, 0, "0"},
        {999, 0, "999"},
        {1000, 0, "1,000"},
        {-1234567, 0, "-1,234,567"},
        {12, 2, "12.00"},
        {std::numeric_limits<std::int64_t>::min(), 0, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(culture.FormatNumber(c.value, c.decimals), c.text);
}

// 0.125 and 2.5 are exact halves in binary and go away from zero, not to the even digit.
// 0.49999999999999994 must stay 0, though adding 0.5 to it in double arithmetic gives 1. Rounding
// 999999.5 carries into a new group, and -0.001 loses its sign once nothing but zeros is left.
TEST(Culture, FormatsDoublesRoundedHalfAwayFromZero) {
    const Culture culture = Culture::Invariant();
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {1234.5678, 2, "1,234.57"},
        {0.125, 2, "0.13"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.49999999999999994, 0, "0"},
        {1.005, 2, "1.00"}, // just below the half in binary
        {999999.5, 0, "1,000,000"},
        {-1234.5, 1, "-1,234.5"},
        {-0.001, 2, "0.00"},
        {1e21, 0, "1,000,000,000,000,000,000,000"},
        {0.1, 20, "0.10000000000000000555"},
        {std::numeric_limits<double>::infinity(), 2, "Infinity"},
        {std::nan(""), 2, "NaN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(culture.FormatNumber(c.value, c.decimals), c.text);
    }
}

TEST(Culture, DecimalsOutsideTheRangeThrow) {
    const Culture culture = Culture::Invariant();
    // 99 is the largest count allowed: one digit, the point and 99 decimals make 101 characters.
    EXPECT_EQ(culture.FormatNumber(1.0, 99).size(), 101u);
    EXPECT_THROW(culture.FormatNumber(1.0, 100), std::out_of_range);
    EXPECT_THROW(culture.FormatNumber(1.0, -1), std::out_of_range);
    EXPECT_THROW(culture.FormatNumber(std::int64_t{1}, 100), std::out_of_range);
}

// Space around the number is accepted, and so is a missing digit on one side of the point.
// Exponents too large give infinity and too small give 0, without an error; a zero stays 0
// whatever its exponent.
TEST(Culture, ParsesNumbersInTheCultureForm) {
    const Culture culture = Culture::Invariant();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1.5", 1.5},      {" -2e3 ", -2000},   {"+7", 7},           {"1,234.5", 1234.5}, {".5", 0.5},
        {"5.", 5},         {"1.50E+3", 1500},   {"Infinity", inf},   {"-infinity", -inf}, {"1e999", inf},
        {"-1e999", -inf},  {"1e-999", 0},       {"0.000e999999", 0}, {"123e-2", 1.23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(culture.TryParseDouble(c.text), c.value);
    }
    // Kept out of the table because NaN does not compare equal to itself.
    EXPECT_TRUE(std::isnan(culture.ParseDouble("NaN")));

    for (const char* text : {"", " ", "abc", "1.2.3", "1e", "1e+", ",5", "0x10", "1 2", "1.5A", "--1", "inf"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(culture.TryParseDouble(text), std::nullopt);
        EXPECT_THROW(culture.ParseDouble(text), engine::FormatError);
    }
}

} // namespace
