/*
 * Turns JSON values into the field types of game data, giving nullopt where a value does not fit
 * instead of wrapping or throwing. Each scalar conversion switches on the stored JSON type, so a
 * value is read only as the type it holds. Texts are trimmed and parsed, and for int and float the
 * result passes through the same range helpers as a JSON number. The list conversion applies ToInt
 * to each element.
 */
#include "engine/gamedata/GameDataConvert.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace engine {

namespace {

std::string_view Trim(std::string_view text) {
    // isspace is undefined for negative values, which bytes of non-ASCII text can be where char is
    // signed.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // Still a view into the caller's text, which must outlive it; a text of spaces alone becomes
    // empty.
    return text;
}

// from_chars takes no leading plus sign; a text such as "+5" is still a number to a person.
std::string_view SkipPlus(std::string_view text) {
    // "+5" becomes "5". "+-5" and a lone "+" keep their sign, so that from_chars refuses them.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

std::optional<int> IntFromInt64(int64_t number) {
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

// Rounds halves to even by hand: 2.5 floors to 2, which is even, and stays 2; 3.5 floors to 3 and
// becomes 4; -2.5 floors to -3 and becomes -2.
std::optional<int> IntFromDouble(double number) {
    // A NaN would pass every range comparison below, and casting it to int is undefined.
    if (!std::isfinite(number)) return std::nullopt;
    // Far outside the range: stop before the rounding, which needs an exact fraction.
    if (number < -2147483649.0 || number > 2147483648.0) return std::nullopt;
    double whole = std::floor(number);
    const double fraction = number - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    // Checked again because rounding can cross the limit: 2147483647.5 passes the first check and
    // rounds up to 2147483648, which does not fit. At the other end -2147483648.5 rounds to
    // -2147483648, which does.
    if (whole < -2147483648.0 || whole > 2147483647.0) return std::nullopt;
    return static_cast<int>(whole);
}

std::optional<float> FloatFromDouble(double number) {
    constexpr double MAX_FLOAT = std::numeric_limits<float>::max();
    // Past the float range a cast is undefined. Values within half a step of the largest
    // float still round to it, as the hardware would; anything beyond does not convert.
    constexpr double HALF_STEP_PAST_MAX = 0x1p103;
    if (std::isfinite(number) && std::fabs(number) > MAX_FLOAT) {
        // The exact halfway point is refused as well, since rounding half to even would take it to
        // infinity.
        if (std::fabs(number) >= MAX_FLOAT + HALF_STEP_PAST_MAX) return std::nullopt;
        return number > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
    }
    // NaN and the infinities skip the range check and come out as their float counterparts, not as
    // nullopt.
    return static_cast<float>(number);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    text = SkipPlus(Trim(text));
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "5x" and "5.0" both fail, although the JSON number 5.0
    // converts to 5. A number too big for 64 bits sets error.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

// from_chars ignores the locale, so the decimal separator is always a point. Exponents such as
// "1e3" are accepted, and so are "inf" and "nan".
std::optional<double> ParseDouble(std::string_view text) {
    text = SkipPlus(Trim(text));
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Sizes are compared first, so the loop can index both texts with one counter.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::optional<int> GameDataConvert::ToInt(const GameDataJson& value) {
    switch (value.type()) {
    case GameDataJson::value_t::number_integer: return IntFromInt64(value.get<int64_t>());
    case GameDataJson::value_t::number_unsigned: {
        const auto number = value.get<uint64_t>();
        // Compared while still unsigned and 64 bits wide; a cast first could turn 4294967297 into
        // 1.
        if (number > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(number);
    }
    case GameDataJson::value_t::number_float: return IntFromDouble(value.get<double>());
    case GameDataJson::value_t::boolean: return value.get<bool>() ? 1 : 0;
    case GameDataJson::value_t::string: {
        const auto number = ParseInt64(value.get_ref<const std::string&>());
        if (!number) return std::nullopt;
        // Parsing at 64 bits and narrowing here lets "3000000000" be read and then refused for its
        // range.
        return IntFromInt64(*number);
    }
    default: return std::nullopt;
    }
}

std::optional<float> GameDataConvert::ToFloat(const GameDataJson& value) {
    switch (value.type()) {
    // No range check is needed, as every 64-bit integer lies within the float range. Precision can
    // still be lost: 16777217 becomes 16777216.
    case GameDataJson::value_t::number_integer: return static_cast<float>(value.get<int64_t>());
    case GameDataJson::value_t::number_unsigned: return static_cast<float>(value.get<uint64_t>());
    case GameDataJson::value_t::number_float: return FloatFromDouble(value.get<double>());
    case GameDataJson::value_t::boolean: return value.get<bool>() ? 1.0f : 0.0f;
    case GameDataJson::value_t::string: {
        const auto number = ParseDouble(value.get_ref<const std::string&>());
        if (!number) return std::nullopt;
        return FloatFromDouble(*number);
    }
    default: return std::nullopt;
    }
}

std::optional<bool> GameDataConvert::ToBool(const GameDataJson& value) {
    switch (value.type()) {
    case GameDataJson::value_t::boolean: return value.get<bool>();
    case GameDataJson::value_t::number_integer: return value.get<int64_t>() != 0;
    case GameDataJson::value_t::number_unsigned: return value.get<uint64_t>() != 0;
    // NaN differs from zero, so it converts to true.
    case GameDataJson::value_t::number_float: return value.get<double>() != 0.0;
    case GameDataJson::value_t::string: {
        const std::string_view text = Trim(value.get_ref<const std::string&>());
        // Only the two words count: the text "1" gives nullopt, while the number 1 gives true.
        if (EqualsIgnoreCase(text, "true")) return true;
        if (EqualsIgnoreCase(text, "false")) return false;
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

std::optional<std::string> GameDataConvert::ToText(const GameDataJson& value) {
    switch (value.type()) {
    case GameDataJson::value_t::string: return value.get<std::string>();
    case GameDataJson::value_t::boolean: return std::string(value.get<bool>() ? "true" : "false");
    case GameDataJson::value_t::number_integer: return std::to_string(value.get<int64_t>());
    case GameDataJson::value_t::number_unsigned: return std::to_string(value.get<uint64_t>());
    case GameDataJson::value_t::number_float: {
        // JSON has no text for these; the dump would write null.
        const double number = value.get<double>();
        if (std::isnan(number)) return std::string("NaN");
        if (std::isinf(number)) return std::string(number > 0 ? "Infinity" : "-Infinity");
        return value.dump();
    }
    default: return std::nullopt;
    }
}

// All or nothing: [1, "2", true] gives 1, 2, 1, while [1, null] gives nullopt. An empty array
// gives an empty list, which callers can tell from a failed conversion.
std::optional<std::vector<int>> GameDataConvert::ToIntList(const GameDataJson& value) {
    if (!value.is_array()) return std::nullopt;
    std::vector<int> list;
    list.reserve(value.size());
    for (const auto& element : value) {
        const auto number = ToInt(element);
        if (!number) return std::nullopt;
        list.push_back(*number);
    }
    return list;
}

} // namespace engine
