/*
 * Checks the JSON writer and parser together with the number texts and excerpts they rely on.
 * Write lays out an ordered tree and throws JsonTextError for numbers JSON cannot express, while
 * Parse reports bad input in its result instead of throwing. Floats take a route of their own: the
 * tree holds doubles, so FloatValue and FloatFromValue carry a float through it without changing
 * its text or bits.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/io/JsonText.h"

namespace {

using engine::JsonText;
using Json = nlohmann::ordered_json;

// Reads a number with from_chars, which ignores the locale, and requires that the whole text is
// used up, so "1.0x" would fail.
template <typename F>
F ReadBack(const std::string& text) {
    F value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(ec, std::errc()) << text;
    EXPECT_EQ(end, text.data() + text.size()) << text;
    return value;
}

// Compares bytes because == takes 0.0 and -0.0 for equal, and the sign of zero has to survive.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(JsonText, WritesTheFileLayout) {
    Json value = Json::object();
    value["name"] = "Mo \"mo\"\n";
    value["count"] = -3;
    // This is 2^64 - 1, beyond int64 and too precise for a double, so it must stay an unsigned
    // integer.
    value["big"] = std::numeric_limits<uint64_t>::max();
    value["height"] = 12.0;
    value["on"] = true;
    value["none"] = nullptr;
    value["empty"] = Json::object();
    value["list"] = Json::array({1, Json::object({{"a", false}}), Json::array()});
    value["한글"] = "곰";

    // Members keep the order of insertion, which ordered_json provides. Nesting indents by two
    // spaces, empty objects and arrays stay on one line, a whole double keeps its ".0", and text
    // outside ASCII is written as it is, not escaped.
    EXPECT_EQ(JsonText::Write(value),
              "{\n"
              "  \"name\": \"Mo \\\"mo\\\"\\n\",\n"
              "  \"count\": -3,\n"
              "  \"big\": 18446744073709551615,\n"
              "  \"height\": 12.0,\n"
              "  \"on\": true,\n"
              "  \"none\": null,\n"
              "  \"empty\": {},\n"
              "  \"list\": [\n"
              "    1,\n"
              "    {\n"
              "      \"a\": false\n"
              "    },\n"
              "    []\n"
              "  ],\n"
              "  \"한글\": \"곰\"\n"
              "}");
    EXPECT_EQ(JsonText::Write(Json::object()), "{}");
    EXPECT_EQ(JsonText::Parse(JsonText::Write(value)).Value, value);
}

TEST(JsonText, DoubleFormReadsBackAndMarksWholeNumbers) {
    // The text is the shortest that reads back to the same double: 0.1 + 0.2 needs 17 digits, 0.1
    // just one. Whole numbers get ".0" below 1e15 so that they read back as floating point; from
    // 1e15 on, the exponent does that job. Small values change to an exponent between 0.00001 and
    // 1e-7.
    const struct {
        double Value;
        const char* Text;
    } cases[] = {
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {12.0, "12.0"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {0.00001, "0.00001"},
        {1e-7, "1e-07"},
        {123456789012345.0, "123456789012345.0"},
        {1e15, "1e+15"},
        {1e20, "1e+20"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
    };
    for (const auto& c : cases) {
        const std::string text = JsonText::DoubleText(c.Value);
        EXPECT_EQ(text, c.Text);
        EXPECT_TRUE(SameBits(ReadBack<double>(text), c.Value)) << text;
    }
}

TEST(JsonText, FloatFormIsTheFloatsOwnShortestText) {
    // Widened to double, 0.1f would print as 0.10000000149011612; its shortest text as a float is
    // 0.1.
    const struct {
        float Value;
        const char* Text;
    } cases[] = {
        {0.5f, "0.5"},
        {1.0f, "1.0"},
        {0.1f, "0.1"},
        {0.0f, "0.0"},
        {-0.75f, "-0.75"},
        {16777216.0f, "16777216.0"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        // Narrowing the double nearest to this float's text gives the float next to it.
        {7.038531e-26f, "7.038531e-26"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonText::FloatText(c.Value), c.Text);
        // Through a JSON tree, which holds doubles, the text and the float stay the same.
        const double stored = JsonText::FloatValue(c.Value);
        // The double stored for 0.1f is the one nearest to the text 0.1, not the widened float, so
        // the ordinary double form prints the float's text.
        EXPECT_EQ(JsonText::Write(Json(stored)), c.Text);
        const auto parsed = JsonText::Parse(c.Text);
        ASSERT_TRUE(parsed.Ok());
        // A plain cast rounds a second time after the parse to double, which for 7.038531e-26 ends
        // at the neighbouring float. The exact bits are compared below to catch that.
        const auto back = JsonText::FloatFromValue(parsed.Value->get<double>());
        ASSERT_TRUE(back.has_value()) << c.Text;
        EXPECT_TRUE(SameBits(*back, c.Value)) << c.Text;
    }
}

TEST(JsonText, FloatFromValueOutsideTheFloatRange) {
    EXPECT_FALSE(JsonText::FloatFromValue(1e39).has_value());
    EXPECT_FALSE(JsonText::FloatFromValue(-1e300).has_value());
    EXPECT_FALSE(JsonText::FloatFromValue(std::nan("")).has_value());
    // Too small is not out of range: 1e-60 lies below the smallest float and becomes zero with its
    // sign kept, while too large a value gives no result.
    EXPECT_TRUE(SameBits(*JsonText::FloatFromValue(1e-60), 0.0f));
    EXPECT_TRUE(SameBits(*JsonText::FloatFromValue(-1e-60), -0.0f));
}

TEST(JsonText, RefusesNumbersJsonCannotHold) {
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(JsonText::DoubleText(bad), engine::JsonTextError);
        // The bad number sits in an array inside an object, so Write has to check values at depth.
        EXPECT_THROW(JsonText::Write(Json::object({{"a", Json::array({bad})}})), engine::JsonTextError);
    }
    EXPECT_THROW(JsonText::FloatText(std::numeric_limits<float>::infinity()), engine::JsonTextError);
}

TEST(JsonText, InvalidUtf8InAStringIsReplacedSoTheTextReadsBack) {
    // The literal is split because "\xffb" would be read as one longer hex escape.
    const std::string text = JsonText::Write(Json::object({{"name", "a\xff" "b"}}));
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character, put in place of the single
    // bad byte.
    EXPECT_EQ(text, "{\n  \"name\": \"a\xEF\xBF\xBD" "b\"\n}");
    EXPECT_TRUE(JsonText::Parse(text).Ok());
}

TEST(JsonText, ParseReportsFailureForAnyBadBytes) {
    // Among these are texts cut short, extra content after a complete value, names such as NaN
    // that JSON lacks, and 1e999, which exceeds a double. The byte cases are a stray FF, a lead
    // byte without its follower, an encoded surrogate, and a zero byte, whose string needs an
    // explicit length. A byte order mark with nothing behind it counts as empty input.
    const std::string cases[] = {
        "",
        "  \n\t",
        "{",
        "{\"a\": ",
        "{\"a\": 1,}",
        "[1, 2",
        "nul",
        "NaN",
        "{\"a\": NaN}",
        "Infinity",
        "-",
        "1e999",
        "{} {}",
        "{\"a\": 1} x",
        "\"\xff\"",
        "\"\xc3\"",
        "\"\xed\xa0\x80\"",
        std::string("{\"a\":\0 1}", 9),
        "\xEF\xBB\xBF",
        "'single'",
        std::string(100'000, '['),
        std::string(100'000, '{'),
    };
    for (const auto& text : cases) {
        const auto result = JsonText::Parse(text);
        EXPECT_FALSE(result.Ok()) << text.substr(0, 40);
        EXPECT_FALSE(result.Error.empty());
    }
}

TEST(JsonText, ParseReadsValuesAtTheEdges) {
    // A leading byte order mark is skipped when a value follows.
    EXPECT_EQ(JsonText::Parse("\xEF\xBB\xBF{}").Value, Json::object());
    EXPECT_TRUE(JsonText::Parse("null").Value->is_null());
    // An integer too large for 64 bits becomes a double instead of an error, at the cost of exact
    // digits.
    EXPECT_TRUE(JsonText::Parse("99999999999999999999999").Value->is_number_float());
    // Nested members and elements land where the text has them; a member named twice keeps its
    // first place and its last value.
    EXPECT_EQ(JsonText::Parse(R"({"a": 1, "b": [true, {"c": null}, -2, 3.5, "d"], "a": 3})").Value->dump(),
              R"({"a":3,"b":[true,{"c":null},-2,3.5,"d"]})");
    const int limit = JsonText::MAX_PARSE_DEPTH;
    // Exactly the limit is still allowed; the outermost bracket counts as level one.
    const std::string deepest = std::string(limit, '[') + std::string(limit, ']');
    EXPECT_TRUE(JsonText::Parse(deepest).Ok());
    // Objects count towards the depth in the same way as arrays.
    const std::string objects = [&] {
        std::string text;
        for (int i = 0; i < limit; ++i) text += "{\"a\": ";
        return text + "1" + std::string(limit, '}');
    }();
    EXPECT_TRUE(JsonText::Parse(objects).Ok());
}

// A damaged or hostile file nested tens of thousands deep used to overflow the stack while the
// tree was copied or printed; the reader now stops at the limit, before any deep tree exists.
TEST(JsonText, RefusesNestingBeyondTheLimitWhileParsing) {
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // In the second text the enclosing object takes one level, so 64 arrays inside reach level 65.
    // The last text lacks its closing brackets, yet the error must name the depth, since the
    // reader stops long before the end.
    const std::string cases[] = {
        nested(JsonText::MAX_PARSE_DEPTH + 1),
        "{\"a\": " + nested(JsonText::MAX_PARSE_DEPTH) + "}",
        "{\"Uuid\": " + nested(90'000) + ", \"Energy\": 1}",
        "{\"Energy\": " + nested(50'000) + "}",
        std::string(100'000, '[') + "1",
    };
    for (const std::string& text : cases) {
        // Reaching the checks at all shows that such input ends in an error result and not in a
        // crash.
        const auto result = JsonText::Parse(text);
        EXPECT_FALSE(result.Ok()) << text.substr(0, 40);
        EXPECT_NE(result.Error.find("nested deeper than 64 levels"), std::string::npos) << result.Error;
    }
}

TEST(JsonText, MessagesQuoteOnlyAnExcerpt) {
    const std::string huge(500'000, 'x');
    // The long part is in turn an unclosed string, a valid string before a stray character, and a
    // bare word, since each can end up in a parser message.
    for (const std::string& text : {"\"" + huge, "{\"a\": \"" + huge + "\" x}", "[" + huge + "]"}) {
        const auto result = JsonText::Parse(text);
        ASSERT_FALSE(result.Ok());
        EXPECT_LT(result.Error.size(), 300u) << result.Error.substr(0, 300);
    }

    EXPECT_EQ(JsonText::Excerpt("short"), "short");
    // The number in brackets is the length of the whole text, not of the part left out.
    EXPECT_EQ(JsonText::Excerpt(std::string(100, 'a'), 4), "aaaa... (100 bytes)");
    // A cut never splits a character: the two bytes of "é" go together or not at all.
    EXPECT_EQ(JsonText::Excerpt("ab\xC3\xA9" "cd", 3), "ab... (6 bytes)");

    EXPECT_EQ(JsonText::ValueExcerpt(Json(7)), "7");
    EXPECT_EQ(JsonText::ValueExcerpt(Json("hi")), "\"hi\"");
    // Containers are shown by their count alone, so the excerpt stays short whatever they hold.
    EXPECT_EQ(JsonText::ValueExcerpt(Json::array({1, 2, 3})), "[...] (3 elements)");
    EXPECT_EQ(JsonText::ValueExcerpt(Json::object({{"a", 1}})), "{...} (1 members)");
    EXPECT_LT(JsonText::ValueExcerpt(Json(huge)).size(), 100u);
}

} // namespace
