#pragma once

#include <cstdint>
#include <string>

#include "engine/io/ReadResult.h"

namespace game {

// The developer debug flags, kept in "dcf.txt": one bit set.
struct DebugConfigData {
    int64_t showDebugFlag = 0;

    // The text of "dcf.txt": the single member "showDebugFlag" as an integer.
    std::string ToJsonText() const;

    // Reads the text ToJsonText writes; an absent member reads as 0 and unknown ones are
    // ignored. Fails, with a message, for text that is not JSON, holds no record (empty, null)
    // or is not an object, and for a flag that is not a 64-bit integer.
    static engine::ReadResult<DebugConfigData> FromJsonText(const std::string& text);

    bool operator==(const DebugConfigData& other) const = default;
};

} // namespace game
