#include "core/GameUtility.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/i18n/Culture.h"
#include "engine/log/Log.h"
#include "engine/object/Component.h"

namespace game {

namespace {

constexpr std::string_view FAILED_CURRENCY_STRING = "Failed currency string";
constexpr int SIGNIFICANT_DIGITS = 7;

std::array<std::string, 103> MakeCurrencyUnits() {
    std::array<std::string, 103> units;
    size_t k = 1;
    for (char c = 'A'; c <= 'Z'; ++c) units[k++] = std::string(1, c);
    for (const char first : {'A', 'B', 'C'}) {
        for (char c = 'A'; c <= 'Z' && k < units.size(); ++c) units[k++] = std::string{first, c};
    }
    return units;
}

// Code points of the Unicode number categories (decimal digits, letter numbers and other
// numbers) in the blocks a player's text may plausibly hold.
struct CodeRange {
    char32_t First;
    char32_t Last;
};

constexpr CodeRange NUMERIC_RANGES[] = {
    {0x0030, 0x0039},   {0x00B2, 0x00B3},   {0x00B9, 0x00B9},   {0x00BC, 0x00BE},   {0x0660, 0x0669},
    {0x06F0, 0x06F9},   {0x07C0, 0x07C9},   {0x0966, 0x096F},   {0x09E6, 0x09EF},   {0x09F4, 0x09F9},
    {0x0A66, 0x0A6F},   {0x0AE6, 0x0AEF},   {0x0B66, 0x0B6F},   {0x0BE6, 0x0BF2},   {0x0C66, 0x0C6F},
    {0x0CE6, 0x0CEF},   {0x0D66, 0x0D6F},   {0x0DE6, 0x0DEF},   {0x0E50, 0x0E59},   {0x0ED0, 0x0ED9},
    {0x0F20, 0x0F33},   {0x1040, 0x1049},   {0x1090, 0x1099},   {0x1369, 0x137C},   {0x16EE, 0x16F0},
    {0x17E0, 0x17E9},   {0x17F0, 0x17F9},   {0x1810, 0x1819},   {0x1946, 0x194F},   {0x19D0, 0x19DA},
    {0x1A80, 0x1A89},   {0x1A90, 0x1A99},   {0x1B50, 0x1B59},   {0x1BB0, 0x1BB9},   {0x1C40, 0x1C49},
    {0x1C50, 0x1C59},   {0x2070, 0x2070},   {0x2074, 0x2079},   {0x2080, 0x2089},   {0x2150, 0x2182},
    {0x2185, 0x2189},   {0x2460, 0x249B},   {0x24EA, 0x24FF},   {0x2776, 0x2793},   {0x2CFD, 0x2CFD},
    {0x3007, 0x3007},   {0x3021, 0x3029},   {0x3038, 0x303A},   {0x3192, 0x3195},   {0x3220, 0x3229},
    {0x3248, 0x324F},   {0x3251, 0x325F},   {0x3280, 0x3289},   {0x32B1, 0x32BF},   {0xA620, 0xA629},
    {0xA6E6, 0xA6EF},   {0xA830, 0xA835},   {0xA8D0, 0xA8D9},   {0xA900, 0xA909},   {0xA9D0, 0xA9D9},
    {0xA9F0, 0xA9F9},   {0xAA50, 0xAA59},   {0xABF0, 0xABF9},   {0xFF10, 0xFF19},   {0x104A0, 0x104A9},
    {0x1D7CE, 0x1D7FF}, {0x1F100, 0x1F10C},
};

bool IsNumeric(char32_t c) {
    return std::any_of(std::begin(NUMERIC_RANGES), std::end(NUMERIC_RANGES),
                       [c](const CodeRange& range) { return c >= range.First && c <= range.Last; });
}

// The code point that the bytes encode in UTF-8; nullopt when they are not one whole character.
std::optional<char32_t> DecodeUtf8(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    size_t length = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        length = 1;
        c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
    }
    if (length == 0 || bytes.size() != length) return std::nullopt;
    for (size_t i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
    return c;
}

// The byte offset just past the last numeric character of the UTF-8 text; npos when none.
size_t EndOfLastNumeric(std::string_view text) {
    size_t end = text.size();
    while (end > 0) {
        size_t start = end - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 && end - start < 4) --start;
        const std::optional<char32_t> c = DecodeUtf8(text.substr(start, end - start));
        if (!c) {
            start = end - 1; // a stray byte counts as one character
        } else if (IsNumeric(*c)) {
            return end;
        }
        end = start;
    }
    return std::string_view::npos;
}

// Halves go to the even neighbour, as in banking.
double RoundHalfToEven(double value) {
    const double rounded = std::round(value);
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
    const size_t plus = scientific.find('+');
    if (plus == std::string_view::npos) {
        engine::Log::Warning("Failed - ToCurrencyString(" + ShortestText(number) + ")");
        return "Zero";
    }
    const std::string_view exponentText = scientific.substr(plus + 1);
    int exponent = 0;
    const auto parsed = std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    if (parsed.ec != std::errc() || parsed.ptr != exponentText.data() + exponentText.size() ||
        exponent / 3 >= static_cast<int>(_kCurrencyUnits.size())) {
        engine::Log::Warning("Failed - ToCurrencyString(" + ShortestText(number) + ") : partsSplit[1] = " +
                             std::string(exponentText));
        return "Zero";
    }

    std::string body;
    if (exponent < 3) {
        body = std::to_string(static_cast<long long>(std::trunc(magnitude)));
    } else {
        // "d.dddddde+XX": the mantissa's digits without the point.
        const std::string digits = std::string(1, scientific[0]) + std::string(scientific.substr(2, SIGNIFICANT_DIGITS - 1));
        const size_t wholeDigits = 1 + static_cast<size_t>(exponent % 3);
        body = digits.substr(0, wholeDigits);
        const std::string hundredths = digits.substr(wholeDigits, 2);
        if (hundredths != "00") body += culture.Numbers().DecimalSeparator + hundredths;
    }
    return sign + body + _kCurrencyUnits[static_cast<size_t>(exponent / 3)];
}

std::string GameUtility::ToCurrencyString(const std::string& number_string) {
    const std::optional<double> number = engine::Culture::Current().TryParseDouble(number_string);
    return number ? ToCurrencyString(*number) : "0";
}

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

engine::Routine GameUtility::InvokeRoutine(std::function<void()> f, float delay) {
    co_await engine::WaitForSeconds{delay};
    f();
}

} // namespace game
