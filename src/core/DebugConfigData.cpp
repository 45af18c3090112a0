/*
 * Turns the debug record into JSON text and back, passing parse and type errors to the caller as a
 * failed result instead of a partly read record.
 */
#include "core/DebugConfigData.h"

#include <nlohmann/json.hpp>

#include "engine/io/JsonObjectReader.h"
#include "engine/io/JsonText.h"

namespace game {

std::string DebugConfigData::ToJsonText() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["showDebugFlag"] = showDebugFlag;
    return engine::JsonText::Write(json);
}

engine::ReadResult<DebugConfigData> DebugConfigData::FromJsonText(const std::string& text) {
    using Result = engine::ReadResult<DebugConfigData>;
    const auto parsed = engine::JsonText::ParseRecord(text);
    if (!parsed) return Result::Failure(parsed.Error);

    // Starts from the defaults, so a member missing from the text keeps its 0.
    DebugConfigData data;
    engine::JsonObjectReader reader(*parsed.Value);
    reader.Read("showDebugFlag", data.showDebugFlag);
    if (reader.Failed()) return Result::Failure(reader.Error());
    return Result::Success(data);
}

} // namespace game
