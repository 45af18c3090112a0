#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/io/ReadResult.h"

namespace engine {

// Raised when a value cannot be written as JSON text: a NaN or infinite number (JSON has no
// form for them, and writing null would turn a bad number into a file that no longer loads),
// nesting beyond MAX_WRITE_DEPTH, or a binary value.
class JsonTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The JSON text of the game's files, and the number forms inside it.
//
// Written text: every member and element on a line of its own, two spaces of indentation per
// level, one space after each colon, "\n" between lines and none after the last one; an empty
// object or array stays on its key's line as {} or []. Strings are UTF-8; invalid byte
// sequences in a string are written as U+FFFD so that the text always reads back.
class JsonText {
public:
    static constexpr int MAX_WRITE_DEPTH = 256;
    // Deepest nesting of arrays and objects a read accepts. Our files nest two or three
    // levels; a limit keeps a hostile or damaged file from exhausting the stack in the
    // recursive copies and dumps of the tree.
    static constexpr int MAX_PARSE_DEPTH = 64;
    // Longest excerpt of outside text that goes into an error message or a log line.
    static constexpr size_t EXCERPT_BYTES = 64;

    // The indented text of the value. Throws JsonTextError (see above).
    static std::string Write(const nlohmann::ordered_json& value);

    // A double as the shortest text that reads back to the same double, with ".0" appended
    // when that text has neither a decimal point nor an exponent: 0 -> "0.0", 12 -> "12.0",
    // 0.1 -> "0.1", 1e20 -> "1e+20". Throws JsonTextError for NaN and infinities.
    static std::string DoubleText(double value);

    // A float as the shortest text that reads back to the same float (0.1f -> "0.1", not the
    // digits of the double it widens to), ".0" appended as for doubles.
    static std::string FloatText(float value);

    // The double to put in a JSON tree for a float, so that Write gives FloatText(value): the
    // double nearest to the float's shortest text.
    static double FloatValue(float value);

    // The float that a number read from a text stands for: the float nearest to the number's
    // shortest text, so that FloatFromValue(FloatValue(f)) == f for every finite float (a plain
    // narrowing of the double misses a few). Numbers too small for a float give a zero of the
    // same sign; empty for NaN, infinities and numbers beyond the float range.
    static std::optional<float> FloatFromValue(double value);

    // Parses any bytes. Never throws: text that is not exactly one JSON value (empty, truncated,
    // trailing garbage, NaN or Infinity literals, numbers beyond the double range, invalid UTF-8
    // in a string, a NUL byte, nesting deeper than MAX_PARSE_DEPTH) gives a failure with a
    // message of bounded length. A UTF-8 byte-order mark is skipped.
    static ReadResult<nlohmann::ordered_json> Parse(std::string_view text);
    // As Parse, for the text of a stored record: a bare null holds no record and fails too.
    static ReadResult<nlohmann::ordered_json> ParseRecord(std::string_view text);

    // At most maxBytes of the text, cut at a character boundary, with "..." and the full
    // length appended when it was cut; for messages that quote outside text.
    static std::string Excerpt(std::string_view text, size_t maxBytes = EXCERPT_BYTES);
    // A short text for a value in a message: a scalar's JSON text (a long string cut as
    // Excerpt does), an array or object only by its size ("[...] (3 elements)").
    static std::string ValueExcerpt(const nlohmann::ordered_json& value);
};

} // namespace engine
