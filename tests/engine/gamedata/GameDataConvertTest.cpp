/*
 * Checks how GameDataConvert turns parsed JSON values into int, float, bool, text and int lists.
 * Most cases sit in tables that pair a JSON text with the expected optional, where nullopt means
 * that the value has no conversion. A loop parses the text with Json(), calls the converter and
 * prints the JSON text of a row that fails. NaN and infinity are built from doubles instead,
 * because JSON has no spelling for them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/gamedata/GameDataConvert.h"

namespace {

using engine::GameDataConvert;
using engine::GameDataJson;

GameDataJson Json(const char* text) { return GameDataJson::parse(text); }

TEST(GameDataConvert, IntRoundsHalvesToEvenAndRejectsWhatDoesNotFit) {
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    // The range is checked on the rounded value: 2147483647.4 rounds down to MAX and fits, while
    // 2147483647.5 is a tie that goes to the even 2147483648 and is refused. -2147483648.5 ties to
    // the even MIN and still fits. Text must hold a whole number, so "4.5" is refused where the
    // number 2.5 would round.
    const struct {
        const char* Json;
        std::optional<int> Expected;
    } cases[] = {
        {"5", 5},
        {"-5", -5},
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"-3.5", -4},
        {"2.4999", 2},
        {"2.5001", 3},
        {"2147483647", MAX},
        {"2147483648", std::nullopt},
        {"-2147483648", MIN},
        {"-2147483649", std::nullopt},
        {"2147483647.4", MAX},
        {"2147483647.5", std::nullopt},
        {"-2147483648.5", MIN},
        {"1e300", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"true", 1},
        {"false", 0},
        {"\"42\"", 42},
        {"\" +7 \"", 7},
        {"\"abc\"", std::nullopt},
        {"\"4.5\"", std::nullopt},
        {"\"\"", std::nullopt},
        {"\"99999999999\"", std::nullopt},
        {"null", std::nullopt},
        {"[1]", std::nullopt},
        {"{}", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(GameDataConvert::ToInt(Json(c.Json)), c.Expected) << c.Json;
}

TEST(GameDataConvert, FloatIs32BitAndRejectsNumbersBeyondItsRange) {
    constexpr float MAX = std::numeric_limits<float>::max();
    // As a double, 3.4028235e38 lies slightly above MAX, yet it rounds to MAX and must be
    // accepted. Too small is no failure: 1e-50 becomes 0, while 1e39 is refused.
    const struct {
        const char* Json;
        std::optional<float> Expected;
    } cases[] = {
        {"2", 2.0f},
        {"0.1", 0.1f},
        {"-1.25", -1.25f},
        {"3.4028235e38", MAX},
        {"-3.4028235e38", -MAX},
        {"1e39", std::nullopt},
        {"1e-50", 0.0f},
        {"9007199254740993", 9007199254740992.0f},
        {"true", 1.0f},
        {"\"1.5\"", 1.5f},
        {"\"abc\"", std::nullopt},
        {"null", std::nullopt},
        {"[]", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(GameDataConvert::ToFloat(Json(c.Json)), c.Expected) << c.Json;
}

TEST(GameDataConvert, BoolTextAndList) {
    // A number is true unless it is zero; text counts only as true or false, in either case.
    const struct {
        const char* Json;
        std::optional<bool> Expected;
    } bools[] = {
        {"true", true}, {"false", false}, {"0", false}, {"2", true}, {"0.0", false},
        {"\"TRUE\"", true}, {"\"False\"", false}, {"\"yes\"", std::nullopt}, {"null", std::nullopt},
    };
    for (const auto& c : bools) EXPECT_EQ(GameDataConvert::ToBool(Json(c.Json)), c.Expected) << c.Json;

    const struct {
        const char* Json;
        std::optional<std::string> Expected;
    } texts[] = {
        {"\"abc\"", "abc"}, {"\"\"", ""}, {"5", "5"}, {"2.5", "2.5"}, {"true", "true"},
        {"null", std::nullopt}, {"[]", std::nullopt}, {"{}", std::nullopt},
    };
    for (const auto& c : texts) EXPECT_EQ(GameDataConvert::ToText(Json(c.Json)), c.Expected) << c.Json;

    // Elements follow the rounding of ToInt, so 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(GameDataConvert::ToIntList(Json("[1, 2.5, 3.5, -4]")), (std::vector<int>{1, 2, 4, -4}));
    EXPECT_EQ(GameDataConvert::ToIntList(Json("[]")), std::vector<int>{});
    // One element that cannot be converted fails the whole list; no shortened list comes back.
    EXPECT_EQ(GameDataConvert::ToIntList(Json("[1, \"x\"]")), std::nullopt);
    EXPECT_EQ(GameDataConvert::ToIntList(Json("[1, 1e10]")), std::nullopt);
    EXPECT_EQ(GameDataConvert::ToIntList(Json("5")), std::nullopt);
}

TEST(GameDataConvert, NonFiniteFloatsHaveTextAndNoInt) {
    const GameDataJson nan = std::numeric_limits<double>::quiet_NaN();
    const GameDataJson inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(GameDataConvert::ToText(nan), "NaN");
    EXPECT_EQ(GameDataConvert::ToText(GameDataJson(-std::numeric_limits<double>::infinity())), "-Infinity");
    EXPECT_EQ(GameDataConvert::ToInt(nan), std::nullopt);
    EXPECT_EQ(GameDataConvert::ToInt(inf), std::nullopt);
    // NaN is unequal to itself, so EXPECT_EQ could not check this result.
    EXPECT_TRUE(std::isnan(*GameDataConvert::ToFloat(nan)));
}

} // namespace
