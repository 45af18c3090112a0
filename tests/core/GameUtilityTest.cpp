/*
 * Pins down how numbers become short currency text and back, and how a delayed call is tied to a
 * component. The conversion tests are mostly tables that feed literal values through
 * `GameUtility`, with a log capture where a warning, or silence, is part of the contract. The
 * delay tests need a running engine, so they use a fixture that owns a host object and advance
 * time by ticking frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "EngineFixture.h"
#include "core/GameUtility.h"
#include "engine/system/Application.h"
#include "engine/io/FormatError.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "support/LogCapture.h"

namespace {

using game::GameUtility;

// Each letter stands for three more decimal places: A is 1e3, Z is 1e78, then AA is 1e81 and CX,
// the 102nd unit, is 1e306. Digits past the second decimal are cut, not rounded, so 1999.99 gives
// 1.99A. Decimals that come out as 00 are dropped (1005 gives 1A), while 1.50A keeps its zero.
// Below one the value is rounded instead: 0.5 gives 0 but 0.6 gives 1.
TEST(GameUtility, ToCurrencyStringWritesLetterUnits) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double number;
        const char* text;
    } cases[] = {
        {0.4, "0"},
        {0.5, "0"},
        {0.6, "1"},
        {-0.5, "0"},
        {-0.6, "-1"},
        {-1.0, "-1"},
        {1.5, "1"},
        {12.99, "12"},
        {999.4, "999"},
        {999.9999, "999"},
        {999.99999, "1A"},
        {1000, "1A"},
        {1005, "1A"},
        {1010, "1.01A"},
        {1150, "1.15A"},
        {1500, "1.50A"},
        {1999.99, "1.99A"},
        {2300, "2.30A"},
        {12345, "12.34A"},
        {123456, "123.45A"},
        {999999, "999.99A"},
        {1000000, "1B"},
        {1234567, "1.23B"},
        {2.5e9, "2.50C"},
        {1e15, "1E"},
        {1e78, "1Z"},
        {1e81, "1AA"},
        {4.56e159, "4.56BA"},
        {1e306, "1CX"},
        {std::numeric_limits<double>::max(), "179.76CX"},
        {-1500, "-1.50A"},
        {-5.5, "-5"},
        {inf, "Infinity"},
        {-inf, "Infinity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GameUtility::ToCurrencyString(c.number), c.text);
    }
}

TEST(GameUtility, ToCurrencyStringIsTheSameInKorean) {
    engine::Application::SetSystemLanguage(engine::SystemLanguage::Korean);
    EXPECT_EQ(GameUtility::ToCurrencyString(1234567.0), "1.23B");
    EXPECT_EQ(GameUtility::ToCurrencyDouble("1.50A"), 1500);
}

// NaN gets a word of its own rather than the "0" of a small number, and the capture must exist
// before the call to see the warning.
TEST(GameUtility, NotANumberIsZeroWithAWarning) {
    testing_support::LogCapture capture;
    EXPECT_EQ(GameUtility::ToCurrencyString(std::nan("")), "Zero");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Failed - ToCurrencyString(NaN)"));
}

// Spaces around the number, group commas and exponents are read. Text that does not read counts as
// 0 without a log entry, and that includes "1.50A", because this overload takes no unit letters.
TEST(GameUtility, ToCurrencyStringOfTextReadsTheNumberFirst) {
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"1500", "1.50A"}, {" 1,234,567 ", "1.23B"}, {"-0.6", "-1"}, {"2.5E+9", "2.50C"},
        {"", "0"},         {"abc", "0"},             {"1.50A", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        testing_support::LogCapture capture;
        EXPECT_EQ(GameUtility::ToCurrencyString(std::string(c.text)), c.result);
        EXPECT_TRUE(capture.Entries().empty());
    }
}

TEST(GameUtility, ToCurrencyDoubleReadsShortFormsBack) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1.50A", 1500}, {"12.34A", 12340},  {"1B", 1e6},  {"999", 999},           {"-1.50A", -1500},
        {"1AA", 1e81},   {"2.5CX", 2.5e306}, {"1,234A", 1234000}, {"Infinity", INFINITY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(GameUtility::ToCurrencyDouble(c.text), c.value);
    }
    // The round trip is lossy: 12345 is written as 12.34A, which reads back as 12340.
    EXPECT_EQ(GameUtility::ToCurrencyDouble(GameUtility::ToCurrencyString(12345.0)), 12340);
}

// Two kinds of failure are kept apart: a unit that is not known gives `std::invalid_argument` with
// a fixed text, a bad number part gives `FormatError`. CY is refused because it would mean 1e309,
// beyond the range of a double.
TEST(GameUtility, ToCurrencyDoubleRefusesUnknownForms) {
    // A byte that is not UTF-8 is a character of its own, never a digit.
    for (const char* text : {"", "abc", "5ZZ", "1.5a", "1.5 A", "1.5CY", "\xff", "1.5A\xff", "1.5\xf0\x9e\xa5"}) {
        SCOPED_TRACE(text);
        try {
            GameUtility::ToCurrencyDouble(text);
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Failed currency string");
        }
    }
    // A unit that reads, before something that is not a number. Any character of a Unicode
    // number category ends the number part, Adlam digits (U+1E950 to U+1E959) among them.
    for (const char* text : {"1.2.3", "1.2.3A", "1e5A", "A1.5", "A\u00B2", "1\U0001E950", "\U0001E959A",
                             "2\u2167B"}) {
        // In "A1.5" the final 5 ends the number part, so the unit is empty and the A inside the
        // number is what fails.
        SCOPED_TRACE(text);
        EXPECT_THROW(GameUtility::ToCurrencyDouble(text), engine::FormatError);
    }
}

struct Host : engine::Component {};

class GameUtilityInvoke : public testing_support::EngineTest {
protected:
    // Frames last 0.1 seconds, so tick counts below convert to time by dividing by ten.
    GameUtilityInvoke() : EngineTest(0.1f) {}
    engine::GameObject& object = engine::CreateGameObject("Host");
    Host& host = object.AddComponent<Host>();
};

TEST_F(GameUtilityInvoke, CallsOnceAfterTheDelayInGameTime) {
    engine::Time::SetTimeScale(0.5f); // a second of game time takes two real ones
    int calls = 0;
    game::GameUtility::Invoke(host, [&] { ++calls; }, 1.0f);
    EXPECT_EQ(calls, 0) << "never inline";
    // Fifteen frames are 1.5 real seconds but only 0.75 of game time, so a delay counted in real
    // time would already have fired.
    Tick(15);
    EXPECT_EQ(calls, 0);
    TickUntil([&] { return calls > 0; }, 10);
    // Further frames after the call show that it does not repeat.
    Tick(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameUtilityInvoke, EndsWithItsComponent) {
    int calls = 0;
    game::GameUtility::Invoke(host, [&] { ++calls; }, 0.2f);
    // The object goes before the 0.2 second delay is over, and the ten frames that follow last
    // well past it.
    engine::Destroy(object);
    Tick(10);
    EXPECT_EQ(calls, 0);
}

} // namespace
