#include "engine/io/JsonObjectReader.h"

#include <limits>

#include "engine/io/DateTimeText.h"
#include "engine/io/JsonText.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

std::string Found(const Json& value) { return std::string("found ") + value.type_name(); }

// A short excerpt of a value for an error message; never throws, whatever bytes a string holds,
// and never grows with the value.
std::string Text(const Json& value) { return JsonText::ValueExcerpt(value); }

// The value of a JSON integer when it fits T.
template <typename T>
std::optional<T> IntegerValue(const Json& value) {
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const int64_t v = value.get<int64_t>();
        if (v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max()) return static_cast<T>(v);
    } else if (value.is_number_unsigned()) {
        const uint64_t v = value.get<uint64_t>();
        if (v <= static_cast<uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(v);
    }
    return std::nullopt;
}

} // namespace

JsonObjectReader::JsonObjectReader(const nlohmann::ordered_json& object) : _object(object) {
    if (!object.is_object()) _error = "expected a JSON object, " + Found(object);
}

const nlohmann::ordered_json* JsonObjectReader::Find(std::string_view key) const {
    if (Failed()) return nullptr;
    const auto it = _object.find(std::string(key));
    return it == _object.end() ? nullptr : &*it;
}

void JsonObjectReader::Fail(std::string_view key, std::string_view reason) {
    if (Failed()) return;
    _error = "member \"";
    _error += JsonText::Excerpt(key);
    _error += "\": ";
    _error += reason;
}

void JsonObjectReader::Read(std::string_view key, bool& field) {
    const Json* value = Find(key);
    if (value == nullptr) return;
    if (!value->is_boolean()) return Fail(key, "expected true or false, " + Found(*value));
    field = value->get<bool>();
}

void JsonObjectReader::Read(std::string_view key, int& field) {
    const Json* value = Find(key);
    if (value == nullptr) return;
    const auto v = IntegerValue<int>(*value);
    if (!v) return Fail(key, "expected a 32-bit integer, " + Found(*value) + " " + Text(*value));
    field = *v;
}

void JsonObjectReader::Read(std::string_view key, int64_t& field) {
    const Json* value = Find(key);
    if (value == nullptr) return;
    const auto v = IntegerValue<int64_t>(*value);
    if (!v) return Fail(key, "expected a 64-bit integer, " + Found(*value) + " " + Text(*value));
    field = *v;
}

void JsonObjectReader::Read(std::string_view key, double& field) {
    const Json* value = Find(key);
    if (value == nullptr) return;
    if (!value->is_number()) return Fail(key, "expected a number, " + Found(*value));
    field = value->get<double>();
}

void JsonObjectReader::Read(std::string_view key, float& field) {
    const Json* value = Find(key);
    if (value == nullptr) return;
    if (!value->is_number()) return Fail(key, "expected a number, " + Found(*value));
    const auto v = JsonText::FloatFromValue(value->get<double>());
    if (!v) return Fail(key, "number beyond the float range: " + Text(*value));
    field = *v;
}

void JsonObjectReader::Read(std::string_view key, std::string& field) {
    const Json* value = Find(key);
    if (value == nullptr) return;
    if (!value->is_string()) return Fail(key, "expected a string, " + Found(*value));
    field = value->get<std::string>();
}

void JsonObjectReader::Read(std::string_view key, std::optional<std::string>& field) {
    const Json* value = Find(key);
    if (value == nullptr) return;
    if (value->is_null()) {
        field.reset();
        return;
    }
    if (!value->is_string()) return Fail(key, "expected a string or null, " + Found(*value));
    field = value->get<std::string>();
}

void JsonObjectReader::Read(std::string_view key, DateTime& field) {
    const Json* value = Find(key);
    if (value == nullptr) return;
    if (!value->is_string()) return Fail(key, "expected a date-time string, " + Found(*value));
    const auto instant = DateTimeText::Parse(value->get_ref<const std::string&>());
    if (!instant) return Fail(key, "not a date-time: " + Text(*value));
    field = *instant;
}

} // namespace engine
