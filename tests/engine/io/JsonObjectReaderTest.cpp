/*
 * Checks how JsonObjectReader moves members of a parsed JSON object into typed fields. A Read
 * either takes a value of the right kind and range or records an error and leaves the field alone.
 * Errors do not throw: the first one sticks in the reader, so a caller can read a whole object and
 * ask Failed once at the end.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/io/JsonObjectReader.h"
#include "engine/io/JsonText.h"

namespace {

using engine::JsonObjectReader;
using Json = nlohmann::ordered_json;

// Reads member "v" of `{"v": <value>}` into a field of one kind; answers whether it was taken.
using Reading = std::function<bool(JsonObjectReader&)>;

// Hides the field type T behind one function type, so that a single table can mix kinds. The field
// itself is dropped; a caller learns just whether the reader failed, and so needs a fresh reader
// per call.
template <typename T>
Reading Into() {
    return [](JsonObjectReader& reader) {
        T field{};
        reader.Read("v", field);
        return !reader.Failed();
    };
}

TEST(JsonObjectReader, TakesOnlyValuesOfTheFieldsKind) {
    // Kinds are not converted: 1 is no bool, and 5.0 is no int although it is whole. Integers are
    // refused one past their maximum. For float, 3.4e38 lies just below the largest value and 1e39
    // above it.
    const struct {
        const char* Kind;
        Reading Read;
        const char* Value;
        bool Taken;
    } cases[] = {
        {"bool", Into<bool>(), "true", true},
        {"bool", Into<bool>(), "1", false},
        {"bool", Into<bool>(), "null", false},
        {"int", Into<int>(), "-2147483648", true},
        {"int", Into<int>(), "2147483648", false},
        {"int", Into<int>(), "5.0", false},
        {"int", Into<int>(), "\"5\"", false},
        {"int64", Into<int64_t>(), "9223372036854775807", true},
        {"int64", Into<int64_t>(), "9223372036854775808", false},
        {"double", Into<double>(), "7", true},
        {"double", Into<double>(), "null", false},
        {"float", Into<float>(), "3.4e38", true},
        {"float", Into<float>(), "1e39", false},
        {"string", Into<std::string>(), "\"x\"", true},
        {"string", Into<std::string>(), "null", false},
        {"optional string", Into<std::optional<std::string>>(), "null", true},
        {"optional string", Into<std::optional<std::string>>(), "3", false},
        {"date-time", Into<engine::DateTime>(), "\"2026-01-01T00:00:00Z\"", true},
        {"date-time", Into<engine::DateTime>(), "\"yesterday\"", false},
        {"date-time", Into<engine::DateTime>(), "0", false},
    };
    for (const auto& c : cases) {
        // The object is a named local so that it outlives the reader built on it.
        const Json object = *engine::JsonText::Parse(std::string("{\"v\": ") + c.Value + "}").Value;
        JsonObjectReader reader(object);
        EXPECT_EQ(c.Read(reader), c.Taken) << c.Kind << " from " << c.Value;
    }
}

TEST(JsonObjectReader, AbsentMembersLeaveFieldsAndTheFirstFailureIsKept) {
    const Json object = {{"a", "text"}, {"b", "more"}, {"c", 3}};
    JsonObjectReader reader(object);
    int missing = 42;
    reader.Read("missing", missing);
    EXPECT_EQ(missing, 42);
    EXPECT_FALSE(reader.Failed());

    int a = 1, c = 2;
    reader.Read("a", a);
    reader.Read("b", a);
    // "c" holds a valid 3, yet c stays 2: after the failure at "a" the reader takes nothing more.
    // The error still names "a", not "b", which is a string too.
    reader.Read("c", c);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(reader.Error().rfind("member \"a\": ", 0), 0u) << reader.Error();
}

TEST(JsonObjectReader, AnythingButAnObjectFails) {
    // Json("{}") is a JSON string holding two characters, not an object.
    for (const Json& value : {Json(nullptr), Json::array(), Json(3), Json("{}")}) {
        JsonObjectReader reader(value);
        EXPECT_TRUE(reader.Failed());
        // Find can still be called on a failed reader and answers null.
        EXPECT_EQ(reader.Find("x"), nullptr);
    }
}

// The message names the member and quotes a short excerpt of what it found, never the whole
// value: a huge string or array in a file must not go whole into an error or a log line.
TEST(JsonObjectReader, ErrorsQuoteOnlyAnExcerptOfTheValue) {
    const std::string huge(200'000, '7');
    const struct {
        Reading Read;
        std::string Value;
    } cases[] = {
        {Into<int>(), "\"" + huge + "\""},
        {Into<int>(), "[" + [] {
             // Builds an array of 50,001 small elements, long through its count rather than
             // through one value.
             std::string many;
             for (int i = 0; i < 50'000; ++i) many += "7,";
             return many + "7";
         }() + "]"},
        {Into<int64_t>(), "{\"k\": \"" + huge + "\"}"},
        {Into<std::string>(), "[\"" + huge + "\"]"},
        {Into<engine::DateTime>(), "\"" + huge + "\""},
    };
    for (const auto& c : cases) {
        const auto parsed = engine::JsonText::Parse("{\"v\": " + c.Value + "}");
        // Parsing has to succeed, so that the error checked below comes from the reader and not
        // from the parser.
        ASSERT_TRUE(parsed) << parsed.Error;
        JsonObjectReader reader(*parsed.Value);
        EXPECT_FALSE(c.Read(reader));
        EXPECT_TRUE(reader.Error().starts_with("member \"v\": ")) << reader.Error().substr(0, 200);
        EXPECT_LT(reader.Error().size(), 200u) << reader.Error().substr(0, 200);
    }
}

} // namespace
