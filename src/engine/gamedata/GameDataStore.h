#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gamedata/GameDataTypes.h"

namespace engine {

// The game-data store: the items of a JSON text resource and, beside them, run-time
// overrides per item and field. The game reaches it through static functions; it is used on
// the main thread only.
//
// The resource is one JSON object. A member whose key begins with "_gdeSchema_" describes a
// schema and is no item; every other member is an item keyed by its item key, whose value is
// an object holding "_gdeSchema" (the schema name) and one member per field.
//
// Master items never change once opened. Overrides live in memory only and start empty at each
// opening; every record write lands there. Each schema keeps the set of its item keys in the
// order they were added: the resource's order first, then items registered at run time.
class GameDataStore {
public:
    // An item's overrides, by stored field key. A registered item's map also holds
    // "_gdeSchema" with its schema name.
    using OverrideMap = std::map<std::string, GameDataValue, std::less<>>;

    // Largest resource Open reads; ours is a few kilobytes.
    static constexpr std::size_t MAX_RESOURCE_BYTES = 16u << 20;

    // Opens the resource of that name: the file <Application::DataPath()>/<name>.json.
    // A missing or unreadable file, one above MAX_RESOURCE_BYTES, and a text that is no JSON
    // object (nesting deeper than JsonText::MAX_PARSE_DEPTH included) are logged as errors and
    // give false; the store is then left empty (no master items, no overrides, no key sets).
    static bool Open(std::string_view resourceName);

    // Opens a resource from its text; sourceName only labels the log lines.
    static bool OpenFromText(std::string_view text, std::string_view sourceName = "text");


    // Whether the master items hold the key. fieldMap is set to the item's field map, or to
    // null when the item's value is no JSON object; it stays untouched when the key is absent.
    static bool TryGetMasterItem(std::string_view itemKey, const GameDataJson*& fieldMap);

    // The field's override converted to the field's type, or current when there is none:
    // int, float and bool by numeric or boolean conversion; a string override as its text, a
    // none override giving current; a list as stored, none included (the very list, shared).
    // A failed conversion is logged as an error and gives current.
    // Instantiated for int, float, bool, std::optional<std::string> and GameDataList.
    template <class T>
    static T ReadOverride(std::string_view itemKey, std::string_view fieldKey, const T& current) = delete;

    // Sets the field's override, replacing an earlier one; creates the item's override map when
    // it has none. A failure is logged as an error.
    static void WriteOverride(std::string_view itemKey, std::string_view fieldKey, GameDataValue value);

    // Removes the field's override; an empty field key removes the item's whole override map.
    static void ClearOverride(std::string_view itemKey, std::string_view fieldKey);

    // Only when the item has no override map: creates one holding "_gdeSchema" with the schema
    // name, and adds the key to the schema's key set (creating the set).
    static void RegisterItem(std::string_view schema, std::string_view itemKey);

    // Removes the item's override map and takes the key out of the schema's key set.
    static void DeregisterItem(std::string_view schema, std::string_view itemKey);

    // The item's overrides, or null when it has no override map. The pointer lasts until the
    // next change to the store.
    static const OverrideMap* FindOverrides(std::string_view itemKey);

    // The keys of a schema in the order they were added; empty when the schema has no set.
    static std::vector<std::string> SchemaKeys(std::string_view schema);

    // A new record of the class for every key of its schema (Record::SCHEMA), in key-set
    // order, each built with its key constructor.
    template <class Record>
    static std::vector<std::shared_ptr<Record>> ListRecords() {
        std::vector<std::shared_ptr<Record>> records;
        // A copy of the keys: a construction registers its item, which may touch the set.
        for (const std::string& key : SchemaKeys(Record::SCHEMA)) records.push_back(std::make_shared<Record>(key));
        return records;
    }
};

template <>
int GameDataStore::ReadOverride<int>(std::string_view itemKey, std::string_view fieldKey, const int& current);
template <>
float GameDataStore::ReadOverride<float>(std::string_view itemKey, std::string_view fieldKey, const float& current);
template <>
bool GameDataStore::ReadOverride<bool>(std::string_view itemKey, std::string_view fieldKey, const bool& current);
template <>
std::optional<std::string> GameDataStore::ReadOverride<std::optional<std::string>>(
    std::string_view itemKey, std::string_view fieldKey, const std::optional<std::string>& current);
template <>
GameDataList GameDataStore::ReadOverride<GameDataList>(std::string_view itemKey, std::string_view fieldKey,
                                                       const GameDataList& current);

} // namespace engine
