#include "engine/io/JsonText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Decimal exponents written in plain digits; outside this range the exponent form is shorter
// and easier to read (1e+20, 1e-07).
constexpr int MIN_FIXED_EXPONENT = -5;
constexpr int MAX_FIXED_EXPONENT = 14;

// The shortest round-trip digits come from to_chars' scientific form; the layout (plain digits
// or exponent) is chosen from the decimal exponent, so a float and the double nearest to its
// text always get the same layout.
template <typename F>
std::string ShortestText(F value) {
    if (!std::isfinite(value)) {
        throw JsonTextError(std::isnan(value) ? "NaN has no JSON form" : "an infinite number has no JSON form");
    }
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (ec != std::errc()) throw JsonTextError("number could not be formatted");
    const std::string_view scientific(buffer, static_cast<size_t>(end - buffer));

    const size_t ePos = scientific.find('e');
    const std::string_view exponentText = scientific.substr(ePos + 1);
    int exponent = 0;
    const char* expBegin = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(expBegin, exponentText.data() + exponentText.size(), exponent);
    if (exponent < MIN_FIXED_EXPONENT || exponent > MAX_FIXED_EXPONENT) return std::string(scientific);

    const bool negative = scientific.front() == '-';
    std::string digits;
    for (char c : scientific.substr(negative ? 1 : 0, ePos - (negative ? 1 : 0))) {
        if (c != '.') digits += c;
    }

    std::string integerPart;
    std::string fraction;
    if (exponent >= 0) {
        const size_t integerDigits = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            integerPart = digits + std::string(integerDigits - digits.size(), '0');
        } else {
            integerPart = digits.substr(0, integerDigits);
            fraction = digits.substr(integerDigits);
        }
    } else {
        integerPart = "0";
        fraction = std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    std::string text = negative ? "-" : "";
    text += integerPart;
    text += '.';
    text += fraction.empty() ? "0" : fraction;
    return text;
}

void AppendIndent(std::string& out, int depth) { out.append(static_cast<size_t>(depth) * 2, ' '); }

void AppendString(std::string& out, const std::string& text) {
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AppendValue(std::string& out, const Json& value, int depth) {
    if (depth > JsonText::MAX_WRITE_DEPTH) throw JsonTextError("JSON nesting too deep to write");
    switch (value.type()) {
    case Json::value_t::null:
        out += "null";
        return;
    case Json::value_t::boolean:
        out += value.get<bool>() ? "true" : "false";
        return;
    case Json::value_t::number_integer:
        out += std::to_string(value.get<int64_t>());
        return;
    case Json::value_t::number_unsigned:
        out += std::to_string(value.get<uint64_t>());
        return;
    case Json::value_t::number_float:
        out += JsonText::DoubleText(value.get<double>());
        return;
    case Json::value_t::string:
        AppendString(out, value.get_ref<const std::string&>());
        return;
    case Json::value_t::object: {
        if (value.empty()) {
            out += "{}";
            return;
        }
        out += "{\n";
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first) out += ",\n";
            first = false;
            AppendIndent(out, depth + 1);
            AppendString(out, key);
            out += ": ";
            AppendValue(out, member, depth + 1);
        }
        out += '\n';
        AppendIndent(out, depth);
        out += '}';
        return;
    }
    case Json::value_t::array: {
        if (value.empty()) {
            out += "[]";
            return;
        }
        out += "[\n";
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += ",\n";
            first = false;
            AppendIndent(out, depth + 1);
            AppendValue(out, element, depth + 1);
        }
        out += '\n';
        AppendIndent(out, depth);
        out += ']';
        return;
    }
    case Json::value_t::binary:
    case Json::value_t::discarded:
        break;
    }
    throw JsonTextError("value has no JSON text form");
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

std::string JsonText::Write(const nlohmann::ordered_json& value) {
    std::string out;
    AppendValue(out, value, 0);
    return out;
}

std::string JsonText::DoubleText(double value) { return ShortestText(value); }

std::string JsonText::FloatText(float value) { return ShortestText(value); }

double JsonText::FloatValue(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    // from_chars, not strtod: the text must not depend on the C locale's decimal point.
    const std::string text = FloatText(value);
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

std::optional<float> JsonText::FloatFromValue(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const std::string text = DoubleText(value);
    float result = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (ec == std::errc::result_out_of_range) {
        if (std::fabs(value) < 1.0) return std::copysign(0.0f, static_cast<float>(value));
        return std::nullopt;
    }
    return result;
}

ReadResult<nlohmann::ordered_json> JsonText::Parse(std::string_view text) {
    if (IsBlank(text)) return ReadResult<Json>::Failure("empty text: no JSON value");
    try {
        return ReadResult<Json>::Success(Json::parse(text.begin(), text.end()));
    } catch (const std::exception& e) {
        return ReadResult<Json>::Failure(e.what());
    }
}

ReadResult<nlohmann::ordered_json> JsonText::ParseRecord(std::string_view text) {
    auto parsed = Parse(text);
    if (parsed && parsed.Value->is_null()) return ReadResult<Json>::Failure("the text holds no record (null)");
    return parsed;
}

} // namespace engine
