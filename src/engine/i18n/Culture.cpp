/*
 * Turns numbers into text and back with the signs, separators and special words of a culture's
 * number format. Both formatting overloads reduce the value to plain digits, which one shared
 * function groups and joins. Parsing strips the culture's marks into an ASCII copy, lets the
 * standard reader convert it and settles out-of-range results itself. Text that does not parse
 * gives an empty optional, which the throwing variant turns into a FormatError.
 */
#include "engine/i18n/Culture.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/io/FormatError.h"

namespace engine {

namespace {

// Must run before the count is used as a length or index, where a negative one would become a huge
// unsigned number.
void CheckDecimals(int decimals) {
    if (decimals < 0 || decimals > Culture::MAX_DECIMALS)
        throw std::out_of_range("decimals must lie between 0 and 99, not " + std::to_string(decimals));
}

std::string Grouped(std::string_view digits, const NumberFormat& format) {
    const auto size = static_cast<int>(digits.size());
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 * format.GroupSeparator.size());
    for (int i = 0; i < size; ++i) {
        // Counts from the right: seven digits in groups of three get a separator before the second
        // and the fifth. A group size of 0 turns grouping off, and the first digit never gets a
        // separator.
        if (i > 0 && format.GroupSize > 0 && (size - i) % format.GroupSize == 0) out += format.GroupSeparator;
        out += digits[static_cast<size_t>(i)];
    }
    return out;
}

// Takes digits without a sign, so the caller decides whether a minus appears. With no fraction
// digits the decimal separator is left out too.
std::string Compose(bool negative, std::string_view integerDigits, std::string_view fractionDigits,
                    const NumberFormat& format) {
    std::string out = negative ? format.NegativeSign : std::string();
    out += Grouped(integerDigits, format);
    if (!fractionDigits.empty()) {
        out += format.DecimalSeparator;
        out += fractionDigits;
    }
    return out;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Folds ASCII letters only; other bytes, such as those of UTF-8 sequences, must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Leaves the text untouched on a mismatch. An empty prefix counts as one: otherwise an empty group
// separator would keep the parser's digit loop running without consuming anything.
bool ConsumePrefix(std::string_view& text, std::string_view prefix) {
    if (prefix.empty() || text.substr(0, prefix.size()) != prefix) return false;
    text.remove_prefix(prefix.size());
    return true;
}

} // namespace

Culture::Culture(std::string name, NumberFormat numbers) : _name(std::move(name)), _numbers(std::move(numbers)) {}

// Asks for the system language on each call and keeps nothing.
Culture Culture::Current() { return ForLanguage(Application::SystemLanguage()); }

Culture Culture::Invariant() { return Culture("", NumberFormat{}); }

// Every language but Korean becomes en-US; the two cultures differ in name only and share the
// default number format.
Culture Culture::ForLanguage(SystemLanguage language) {
    return Culture(language == SystemLanguage::Korean ? "ko-KR" : "en-US", NumberFormat{});
}

std::string Culture::FormatNumber(std::int64_t value, int decimals) const {
    CheckDecimals(decimals);
    // The magnitude of the smallest int64 does not fit an int64.
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // The unsigned subtraction wraps to the right magnitude, so -5 gives 5 and the smallest int64
    // gives 2^63. The fraction is all zeros.
    return Compose(value < 0, std::to_string(magnitude), std::string(static_cast<size_t>(decimals), '0'), _numbers);
}

std::string Culture::FormatNumber(double value, int decimals) const {
    CheckDecimals(decimals);
    // NaN and the infinities must leave here, as they have no digits or decimal point for the code
    // below to work on.
    if (std::isnan(value)) return _numbers.NaN;
    if (std::isinf(value)) return value > 0 ? _numbers.PositiveInfinity : _numbers.NegativeInfinity;

    // Every double has a finite decimal expansion: at most 309 integer digits and 1074 fraction
    // digits. Rounding that exact text avoids the double rounding of a shorter conversion.
    char buffer[1400];
    // The longest result takes 309 + 1 + 1074 = 1384 characters and fits the buffer. The fixed
    // 1074 fraction digits also guarantee a decimal point and a digit after the last one kept.
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, 1074);
    if (error != std::errc()) throw std::runtime_error("number does not fit the format buffer");
    const std::string_view exact(buffer, static_cast<size_t>(end - buffer));
    const size_t point = exact.find('.');

    std::string digits(exact.substr(0, point));
    digits += exact.substr(point + 1, static_cast<size_t>(decimals));
    // Half away from zero: the first dropped digit alone decides.
    if (exact[point + 1 + static_cast<size_t>(decimals)] >= '5') {
        // The carry runs left through the nines. 9.96 with one decimal starts as 99, becomes 00
        // and then 100, which reads 10.0.
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    // Counted from the end, because the carry may have added an integer digit.
    const size_t newIntegerCount = digits.size() - static_cast<size_t>(decimals);
    // A value rounded to nothing loses its minus: -0.004 with two decimals gives 0.00.
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    const std::string_view all(digits);
    return Compose(value < 0 && !isZero, all.substr(0, newIntegerCount), all.substr(newIntegerCount), _numbers);
}

// Surrounding ASCII white space is skipped, and everything between must belong to the number, or
// the result is empty.
std::optional<double> Culture::TryParseDouble(std::string_view text) const {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);

    bool negative = false;
    if (ConsumePrefix(text, _numbers.NegativeSign)) {
        negative = true;
    } else {
        ConsumePrefix(text, "+");
    }
    const double sign = negative ? -1.0 : 1.0;
    // Compared after the sign is taken off, so a minus before the infinity word or symbol gives
    // negative infinity.
    if (EqualsIgnoringCase(text, _numbers.PositiveInfinity) || text == "\u221E") return sign * std::numeric_limits<double>::infinity();
    if (EqualsIgnoringCase(text, _numbers.NaN)) return std::numeric_limits<double>::quiet_NaN();

    // Rebuilt as plain ASCII for the standard reader, which knows nothing of cultures.
    std::string plain;
    // These counts matter only when the reader reports a value out of range. The first counts
    // integer digits from the first non-zero one on, the second the zeros between the decimal
    // separator and the first non-zero digit.
    int integerDigits = 0;
    int leadingZeros = 0;
    bool seenSignificant = false;
    while (!text.empty()) {
        if (IsDigit(text.front())) {
            if (text.front() != '0') seenSignificant = true;
            if (seenSignificant) ++integerDigits;
            plain += text.front();
            text.remove_prefix(1);
            continue;
        }
        // Group separators may follow any digit of the integer part.
        if (plain.empty() || !ConsumePrefix(text, _numbers.GroupSeparator)) break;
    }
    // Digits on one side of the decimal separator are enough, but a separator alone is no number.
    bool hasDigits = !plain.empty();
    if (ConsumePrefix(text, _numbers.DecimalSeparator)) {
        plain += '.';
        while (!text.empty() && IsDigit(text.front())) {
            if (text.front() != '0') seenSignificant = true;
            if (!seenSignificant) ++leadingZeros;
            plain += text.front();
            text.remove_prefix(1);
            hasDigits = true;
        }
    }
    if (!hasDigits) return std::nullopt;

    long long exponent = 0;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        plain += 'e';
        text.remove_prefix(1);
        bool negativeExponent = false;
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            negativeExponent = text.front() == '-';
            plain += text.front();
            text.remove_prefix(1);
        }
        // An exponent mark without digits rejects the whole text rather than ending the number
        // before it.
        if (text.empty() || !IsDigit(text.front())) return std::nullopt;
        while (!text.empty() && IsDigit(text.front())) {
            // Saturated: only its sign and rough size matter beyond the double range.
            if (exponent < 1'000'000) exponent = exponent * 10 + (text.front() - '0');
            plain += text.front();
            text.remove_prefix(1);
        }
        if (negativeExponent) exponent = -exponent;
    }
    if (!text.empty()) return std::nullopt;

    double value = 0.0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error == std::errc::result_out_of_range) {
        // The decimal exponent of the leading significant digit tells overflow from underflow.
        const long long magnitude = integerDigits > 0 ? integerDigits - 1 + exponent : exponent - leadingZeros - 1;
        // 1e400 has one integer digit, so 1 - 1 + 400 = 400 means infinity; 0.001e-400 gives -400
        // - 2 - 1 = -403 and becomes zero.
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc() || end != plain.data() + plain.size()) {
        return std::nullopt;
    }
    // The sign comes last, so it also reaches infinities and zero: "-0" gives negative zero.
    return sign * value;
}

// For callers that treat bad text as an error; the message quotes the text as given, untrimmed.
double Culture::ParseDouble(std::string_view text) const {
    const std::optional<double> value = TryParseDouble(text);
    if (!value) throw FormatError("not a number: \"" + std::string(text) + "\"");
    return *value;
}

} // namespace engine
