#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/gamedata/GameDataConvert.h"
#include "engine/gamedata/GameDataTypes.h"

namespace engine {

// One field of a record class: its stored key and the member that holds its value.
// The member's type tells the field's type: int, float, bool, string (a text or none) or
// list of int.
template <class Record>
struct GameDataField {
    using Member = std::variant<int Record::*, float Record::*, bool Record::*, std::optional<std::string> Record::*,
                                GameDataList Record::*>;

    std::string_view Key;
    Member Target;
};

// A record class's fields in declaration order; loading, saving, copying and resetting all
// walk it in this order.
template <class Record>
using GameDataFieldTable = std::vector<GameDataField<Record>>;

// What each field type means to a record: its type name in the map form, its value read from a
// master map's member (null when the member is missing), its change test, and its JSON form.
template <class T>
struct GameDataFieldTraits;

template <>
struct GameDataFieldTraits<int> {
    static constexpr std::string_view TYPE_NAME = "Int";
    static int FromMaster(const GameDataJson* member) {
        return member ? GameDataConvert::ToInt(*member).value_or(0) : 0;
    }
    static bool IsChange(int current, int next) { return current != next; }
    static GameDataJson ToJson(int value) { return value; }
};

template <>
struct GameDataFieldTraits<float> {
    static constexpr std::string_view TYPE_NAME = "Float";
    static float FromMaster(const GameDataJson* member) {
        return member ? GameDataConvert::ToFloat(*member).value_or(0.0f) : 0.0f;
    }
    // Exact equality: a NaN equals nothing, so writing one always counts as a change.
    static bool IsChange(float current, float next) { return !(current == next); }
    static GameDataJson ToJson(float value) { return value; }
};

template <>
struct GameDataFieldTraits<bool> {
    static constexpr std::string_view TYPE_NAME = "Bool";
    static bool FromMaster(const GameDataJson* member) {
        return member ? GameDataConvert::ToBool(*member).value_or(false) : false;
    }
    static bool IsChange(bool current, bool next) { return current != next; }
    static GameDataJson ToJson(bool value) { return value; }
};

template <>
struct GameDataFieldTraits<std::optional<std::string>> {
    using Text = std::optional<std::string>;
    static constexpr std::string_view TYPE_NAME = "String";
    // The resource always gives a text: a missing member, a null or an unconvertible value
    // reads as the empty text, never none.
    static Text FromMaster(const GameDataJson* member) {
        if (!member) return std::string();
        return GameDataConvert::ToText(*member).value_or(std::string());
    }
    // Ordinal comparison; none differs from every text, the empty one included.
    static bool IsChange(const Text& current, const Text& next) { return current != next; }
    static GameDataJson ToJson(const Text& value) { return value ? GameDataJson(*value) : GameDataJson(nullptr); }
};

template <>
struct GameDataFieldTraits<GameDataList> {
    static constexpr std::string_view TYPE_NAME = "Int";
    // A new list of the array's elements; a missing or unconvertible member gives none.
    static GameDataList FromMaster(const GameDataJson* member) {
        if (!member) return nullptr;
        auto elements = GameDataConvert::ToIntList(*member);
        return elements ? std::make_shared<std::vector<int>>(std::move(*elements)) : nullptr;
    }
    // The map form always holds a list of its own: an empty one for none.
    static GameDataJson ToJson(const GameDataList& value) {
        return value ? GameDataJson(*value) : GameDataJson::array();
    }
};

} // namespace engine
