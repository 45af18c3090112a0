#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/time/DateTime.h"

namespace engine {

// Reads the members of a JSON object into a record's fields, by name.
//
// A member that is absent leaves its field as it is, so a record keeps the values its
// constructor gave it; members nobody asks for are ignored. A member that is present with a
// value of the wrong kind records a failure and leaves the field alone: the caller then drops
// the whole record, as a half-read record would be worse than none. After the first failure
// further reads do nothing, so the error names the first bad member.
//
// Kinds accepted: bool only true/false; int and int64 only JSON integers within the type's
// range; double any number; float any number within the float range; string only a string,
// and an optional string also null; DateTime a string of the date-time text form.
class JsonObjectReader {
public:
    // `object` must outlive the reader. Anything but an object is a failure at once.
    explicit JsonObjectReader(const nlohmann::ordered_json& object);

    void Read(std::string_view key, bool& field);
    void Read(std::string_view key, int& field);
    void Read(std::string_view key, int64_t& field);
    void Read(std::string_view key, double& field);
    void Read(std::string_view key, float& field);
    void Read(std::string_view key, std::string& field);
    void Read(std::string_view key, std::optional<std::string>& field);
    void Read(std::string_view key, DateTime& field);

    // The member's value, or null when it is absent (or the reader has failed).
    const nlohmann::ordered_json* Find(std::string_view key) const;

    // Records a failure of the member, for values the caller reads itself.
    void Fail(std::string_view key, std::string_view reason);

    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }

private:
    const nlohmann::ordered_json& _object;
    std::string _error;
};

} // namespace engine
