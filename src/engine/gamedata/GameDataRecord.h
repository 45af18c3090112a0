#pragma once

#include <string>

#include "engine/gamedata/GameDataTypes.h"

namespace engine {

// Base of every game-data record: one item of the store, mirrored in plain fields.
//
// The four virtual operations are the record's load and save slots. A C++ base constructor
// cannot reach a derived class's overrides, so the key construction is a step of its own:
// the derived class's key constructor calls LoadByKey once its members exist, and the loads
// then run through the derived slots.
class GameDataRecord {
public:
    virtual ~GameDataRecord() = default;
    // Copies would silently share pushed lists with their source; records are built by key.
    GameDataRecord(const GameDataRecord&) = delete;
    GameDataRecord& operator=(const GameDataRecord&) = delete;

    const std::string& Key() const { return _key; }

    // Loads every field from the item's master map (none leaves the values as they are), then
    // calls LoadFromSavedData. The base only keeps the key and goes on to LoadFromSavedData.
    virtual void LoadFromDict(const std::string& itemKey, const GameDataJson* fieldMap);
    // Loads every field from the store's overrides. The base only keeps the key.
    virtual void LoadFromSavedData(const std::string& itemKey);
    // A hook for records whose key lists are built at run time; nothing here needs it.
    virtual void UpdateCustomItems(bool rebuildKeyList);
    // The record as an ordered map from text to value; the base gives none (a JSON null).
    virtual GameDataJson SaveToDict() const;

    // A new random item key: 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12
    // joined by hyphens.
    static std::string NewItemKey();

protected:
    GameDataRecord() = default;

    // The key construction: LoadFromDict with the item's master map when the store holds the
    // item, otherwise LoadFromSavedData, both through the virtual slots.
    void LoadByKey(const std::string& itemKey);
    void SetKey(const std::string& itemKey) { _key = itemKey; }

private:
    std::string _key;
};

} // namespace engine
