/*
 * Converts amounts to short currency text and back, and runs a callback after a delay. Both
 * directions share one unit table in which the index k stands for a factor of 1000 to the power k,
 * so the table's order fixes the meaning of every text. Formatting works on decimal digits and
 * cuts instead of rounding, so converting back gives the shown amount, not the original one.
 * Signs, separators and parsing follow the current culture.
 */
#include "core/GameUtility.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <utf8proc.h>

#include "engine/i18n/Culture.h"
#include "engine/log/Log.h"
#include "engine/object/Component.h"

namespace game {

namespace {

constexpr std::string_view FAILED_CURRENCY_STRING = "Failed currency string";
constexpr int SIGNIFICANT_DIGITS = 7;

// Index 0 stays empty for amounts below 1000. A to Z take 1 to 26, AA to AZ 27 to 52, BA to BZ 53
// to 78, and CA to CX 79 to 102, where the size check ends the inner loop.
std::array<std::string, 103> MakeCurrencyUnits() {
    std::array<std::string, 103> units;
    size_t k = 1;
    for (char c = 'A'; c <= 'Z'; ++c) units[k++] = std::string(1, c);
    for (const char first : {'A', 'B', 'C'}) {
        for (char c = 'A'; c <= 'Z' && k < units.size(); ++c) units[k++] = std::string{first, c};
    }
    return units;
}

bool IsNumeric(utf8proc_int32_t c) {
    switch (utf8proc_category(c)) {
    case UTF8PROC_CATEGORY_ND: // decimal digits
    case UTF8PROC_CATEGORY_NL: // letter numbers
    case UTF8PROC_CATEGORY_NO: // other numbers
        return true;
    default:
        return false;
    }
}

// The byte offset just past the last numeric character of the UTF-8 text; npos when none. A
// byte that does not start a valid character counts as one character of its own.
size_t EndOfLastNumeric(std::string_view text) {
    size_t end = std::string_view::npos;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    for (size_t at = 0; at < text.size();) {
        utf8proc_int32_t c = -1;
        const utf8proc_ssize_t length =
            utf8proc_iterate(bytes + at, static_cast<utf8proc_ssize_t>(text.size() - at), &c);
        at += length > 0 ? static_cast<size_t>(length) : 1;
        if (length > 0 && IsNumeric(c)) end = at;
    }
    return end;
}

// Halves go to the even neighbour, as in banking.
double RoundHalfToEven(double value) {
    const double rounded = std::round(value);
    // std::round sends halves away from zero, so they are rounded at half scale instead: 2.5 gives
    // 2 * round(1.25) = 2 and 3.5 gives 2 * round(1.75) = 4.
    if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
    return rounded;
}

std::string ShortestText(double value) {
    if (std::isnan(value)) return "NaN";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

} // namespace

const std::array<std::string, 103> GameUtility::_kCurrencyUnits = MakeCurrencyUnits();

std::string GameUtility::ToCurrencyString(double number) {
    const engine::Culture culture = engine::Culture::Current();
    // Only amounts between -1 and 1 are rounded to a whole number: 0.5 shows as 0 and 0.7 as 1.
    if (number > -1.0 && number < 1.0) return culture.FormatNumber(static_cast<std::int64_t>(RoundHalfToEven(number)), 0);
    if (std::isinf(number)) return "Infinity";

    const std::string sign = number < 0 ? culture.Numbers().NegativeSign : std::string();
    const double magnitude = std::fabs(number);

    // Seven significant digits in decimal, such as "1.234500e+04". The unit and the shown
    // digits are cut from this text, never from a binary product, so 2300 shows as 2.30A.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                       SIGNIFICANT_DIGITS - 1);
    const std::string_view scientific(buffer, static_cast<size_t>(written.ptr - buffer));
    // The magnitude is at least 1 here, so its exponent has a plus sign; the text for NaN has none
    // and ends up in the "Zero" branch.
    const size_t plus = scientific.find('+');
    if (plus == std::string_view::npos) {
        engine::Log::Warning("Failed - ToCurrencyString(" + ShortestText(number) + ")");
        return "Zero";
    }
    const std::string_view exponentText = scientific.substr(plus + 1);
    int exponent = 0;
    const auto parsed = std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // The largest double has exponent 308, and 308 / 3 = 102 is the last index of the table, so a
    // shorter table would make large amounts fail here.
    if (parsed.ec != std::errc() || parsed.ptr != exponentText.data() + exponentText.size() ||
        exponent / 3 >= static_cast<int>(_kCurrencyUnits.size())) {
        engine::Log::Warning("Failed - ToCurrencyString(" + ShortestText(number) + ") : partsSplit[1] = " +
                             std::string(exponentText));
        return "Zero";
    }

    std::string body;
    // The exponent is taken after rounding to seven digits, so 999.99999 becomes 1.000000e+03 and
    // shows as 1A, while 999.5 stays in this branch and is cut to 999.
    if (exponent < 3) {
        body = std::to_string(static_cast<long long>(std::trunc(magnitude)));
    } else {
        // "d.dddddde+XX": the mantissa's digits without the point.
        const std::string digits = std::string(1, scientific[0]) + std::string(scientific.substr(2, SIGNIFICANT_DIGITS - 1));
        // For 12345 the digits are "1234500" and the exponent is 4, so 1 + 4 % 3 = 2 whole digits
        // give "12", the next two give "34", and the unit at index 1 makes it 12.34A. 2000 shows
        // as 2A because "00" is left out.
        const size_t wholeDigits = 1 + static_cast<size_t>(exponent % 3);
        body = digits.substr(0, wholeDigits);
        const std::string hundredths = digits.substr(wholeDigits, 2);
        if (hundredths != "00") body += culture.Numbers().DecimalSeparator + hundredths;
    }
    return sign + body + _kCurrencyUnits[static_cast<size_t>(exponent / 3)];
}

// Text that is not a number gives "0" and no exception, unlike ToCurrencyDouble.
std::string GameUtility::ToCurrencyString(const std::string& number_string) {
    const std::optional<double> number = engine::Culture::Current().TryParseDouble(number_string);
    return number ? ToCurrencyString(*number) : "0";
}

// "12.34A" is no plain number, so it is split after the last digit; "A" has index 1, and
// "12.34E+3" parses to 12340. Text without any digit, or with a unit that does not match the table
// exactly, such as "a", throws std::invalid_argument.
double GameUtility::ToCurrencyDouble(const std::string& currency_string) {
    const engine::Culture culture = engine::Culture::Current();
    if (const std::optional<double> plain = culture.TryParseDouble(currency_string)) return *plain;

    const size_t unitStart = EndOfLastNumeric(currency_string);
    if (unitStart == std::string::npos) throw std::invalid_argument(std::string(FAILED_CURRENCY_STRING));
    const std::string numberPart = currency_string.substr(0, unitStart);
    const std::string unit = currency_string.substr(unitStart);
    const auto found = std::find(_kCurrencyUnits.begin(), _kCurrencyUnits.end(), unit);
    if (found == _kCurrencyUnits.end()) throw std::invalid_argument(std::string(FAILED_CURRENCY_STRING));
    const auto k = static_cast<int>(found - _kCurrencyUnits.begin());
    return culture.ParseDouble(numberPart + "E+" + std::to_string(k * 3));
}

void GameUtility::Invoke(engine::Component& mb, std::function<void()> f, float delay) {
    mb.StartCoroutine(InvokeRoutine(std::move(f), delay));
}

// The parameters are taken by value so that the coroutine keeps its own f while it waits; a
// reference could outlive the caller's function. f must not be empty, since calling an empty
// std::function throws.
engine::Routine GameUtility::InvokeRoutine(std::function<void()> f, float delay) {
    co_await engine::WaitForSeconds{delay};
    f();
}

} // namespace game
