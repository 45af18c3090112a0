#include "engine/io/JsonText.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>
#include <vector>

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

// Builds the tree from the library's SAX events, and stops the parse as soon as arrays and
// objects nest deeper than the limit, before any deep tree exists. A member named twice keeps
// its first place and its last value, as the library's own reader does.
class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit TreeBuilder(Json& root) : _root(root) {}

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))); }

    bool start_object(std::size_t /*elements*/) override { return Open(Json::object()); }
    bool key(string_t& name) override {
        _member = &(*_open.back())[name];
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t /*elements*/) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t /*position*/, const std::string& /*lastToken*/, const Json::exception& error) override {
        _error = error.what();
        _errored = true;
        return false;
    }

    bool TooDeep() const { return _tooDeep; }
    bool Errored() const { return _errored; }
    const std::string& Error() const { return _error; }

private:
    // Places a value where the text has it: the root, the next element of the open array, or
    // the member whose key came last.
    Json* Place(Json value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Json& parent = *_open.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        *_member = std::move(value);
        return _member;
    }
    bool Put(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json container) {
        if (static_cast<int>(_open.size()) >= JsonText::MAX_PARSE_DEPTH) {
            _tooDeep = true;
            return false;
        }
        _open.push_back(Place(std::move(container)));
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    Json& _root;
    // The arrays and objects begun and not yet ended, outermost first. Each lives in its parent,
    // which takes no other child until it ends, so the pointers stay valid.
    std::vector<Json*> _open;
    Json* _member = nullptr;
    bool _tooDeep = false;
    bool _errored = false;
    std::string _error;
};

// The parser's messages quote the last token read, which may be a whole huge string.
constexpr size_t MAX_MESSAGE_BYTES = 160;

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
    // The parser takes a NUL byte for the end of the text, which would quietly accept a
    // truncated file; JSON allows no NUL outside an escape, so such a text is invalid.
    const size_t nul = text.find('\0');
    if (nul != std::string_view::npos)
        return ReadResult<Json>::Failure("NUL byte at offset " + std::to_string(nul) + ": not JSON text");
    try {
        Json root;
        TreeBuilder reader(root);
        const bool ok = Json::sax_parse(text.begin(), text.end(), &reader);
        if (reader.TooDeep())
            return ReadResult<Json>::Failure("arrays and objects nested deeper than " +
                                             std::to_string(MAX_PARSE_DEPTH) + " levels");
        if (!ok || reader.Errored())
            return ReadResult<Json>::Failure(Excerpt(reader.Error().empty() ? "not JSON text" : reader.Error(),
                                                     MAX_MESSAGE_BYTES));
        return ReadResult<Json>::Success(std::move(root));
    } catch (const std::exception& e) {
        return ReadResult<Json>::Failure(Excerpt(e.what(), MAX_MESSAGE_BYTES));
    }
}

std::string JsonText::Excerpt(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    size_t cut = maxBytes;
    // Back off to the start of a character: never split a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

std::string JsonText::ValueExcerpt(const nlohmann::ordered_json& value) {
    switch (value.type()) {
    case Json::value_t::array:
        return "[...] (" + std::to_string(value.size()) + " elements)";
    case Json::value_t::object:
        return "{...} (" + std::to_string(value.size()) + " members)";
    case Json::value_t::string: {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.size() <= EXCERPT_BYTES) return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
        return Json(Excerpt(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    default:
        return value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

ReadResult<nlohmann::ordered_json> JsonText::ParseRecord(std::string_view text) {
    auto parsed = Parse(text);
    if (parsed && parsed.Value->is_null()) return ReadResult<Json>::Failure("the text holds no record (null)");
    return parsed;
}

} // namespace engine
