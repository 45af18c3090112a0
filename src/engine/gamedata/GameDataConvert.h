#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/gamedata/GameDataTypes.h"

namespace engine {

// Conversions of game-data JSON values into field types. Each gives nothing when the value
// cannot be converted; the caller then falls back to a default or the current value.
//
// A JSON number without a decimal point is a 64-bit integer and one with a point a double,
// as the parser gives them. Texts holding a number or a truth value convert too, so that a
// hand-edited resource with "5" still loads; any other text does not.
class GameDataConvert {
public:
    // 32-bit int. A fraction rounds to the nearest whole number, halves to the even one;
    // a number beyond the 32-bit range does not convert. true and false give 1 and 0.
    static std::optional<int> ToInt(const GameDataJson& value);

    // 32-bit float. A finite number beyond the float range does not convert.
    static std::optional<float> ToFloat(const GameDataJson& value);

    // A number converts to whether it differs from zero; a text must read "true" or "false"
    // (any case).
    static std::optional<bool> ToBool(const GameDataJson& value);

    // The text of a scalar: a string as it is, a number or a bool as its JSON text.
    // null, arrays and objects do not convert.
    static std::optional<std::string> ToText(const GameDataJson& value);

    // An array whose every element converts by ToInt; anything else does not convert.
    static std::optional<std::vector<int>> ToIntList(const GameDataJson& value);
};

} // namespace engine
