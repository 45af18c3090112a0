#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/system/Application.h"

namespace engine {

// The symbols a culture writes numbers with.
struct NumberFormat {
    std::string GroupSeparator = ",";
    std::string DecimalSeparator = ".";
    std::string NegativeSign = "-";
    std::string PositiveInfinity = "Infinity";
    std::string NegativeInfinity = "-Infinity";
    std::string NaN = "NaN";
    // Digits per group in the integer part.
    int GroupSize = 3;
};

// A culture's number conventions. The game is made in English and Korean only, and both write
// numbers alike ("1,234.5"); any other device language falls back to English.
// A Culture is a plain value: each Current() is a fresh copy that callers may keep or change.
class Culture {
public:
    static constexpr int MAX_DECIMALS = 99;

    // The culture of the device's system language.
    static Culture Current();
    // Digits only, for text meant for machines: the same symbols, no name.
    static Culture Invariant();
    static Culture ForLanguage(SystemLanguage language);

    // Such as "en-US" or "ko-KR"; empty for the invariant culture.
    const std::string& Name() const { return _name; }
    const NumberFormat& Numbers() const { return _numbers; }
    NumberFormat& Numbers() { return _numbers; }

    // The number format with group separators: 1234567 with 2 decimals gives "1,234,567.00".
    // A double is rounded half away from zero on its exact value; a result that rounds to zero
    // has no sign. Throws std::out_of_range unless 0 <= decimals <= 99.
    std::string FormatNumber(std::int64_t value, int decimals) const;
    std::string FormatNumber(double value, int decimals) const;

    // Reads a floating-point number: surrounding whitespace, an optional sign, digits with
    // group separators in the integer part, a decimal separator, an exponent ("1.5E+3"), or the
    // infinity and not-a-number symbols (any letter case). Values beyond the double range give
    // an infinity. nullopt when the text is anything else.
    std::optional<double> TryParseDouble(std::string_view text) const;
    // As TryParseDouble; throws FormatError when the text is not a number.
    double ParseDouble(std::string_view text) const;

private:
    Culture(std::string name, NumberFormat numbers);

    std::string _name;
    NumberFormat _numbers;
};

} // namespace engine
