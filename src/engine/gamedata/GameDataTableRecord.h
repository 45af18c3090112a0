#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/gamedata/GameDataField.h"
#include "engine/gamedata/GameDataRecord.h"
#include "engine/gamedata/GameDataStore.h"

namespace engine {

// The one implementation of the record pattern, shared by every record class.
//
// A record class Derived names its schema (Derived::SCHEMA) and lists its fields in a table
// (Derived::Fields(), in declaration order); this base then loads, saves, copies and resets
// them all. The GAMEDATA_* macros below give each field its public surface.
template <class Derived>
class GameDataTableRecord : public GameDataRecord {
public:
    // Reads every field from the master map by the master reading rules, then the overrides.
    void LoadFromDict(const std::string& itemKey, const GameDataJson* fieldMap) override {
        SetKey(itemKey);
        if (fieldMap) {
            for (const auto& field : Derived::Fields()) {
                std::visit(
                    [&](auto member) {
                        using T = std::remove_cvref_t<decltype(AsDerived().*member)>;
                        AsDerived().*member = GameDataFieldTraits<T>::FromMaster(FindMember(*fieldMap, field.Key));
                    },
                    field.Target);
            }
        }
        LoadFromSavedData(itemKey);
    }

    // Every override wins over the value loaded before it.
    void LoadFromSavedData(const std::string& itemKey) override {
        SetKey(itemKey);
        for (const auto& field : Derived::Fields()) {
            std::visit(
                [&](auto member) {
                    AsDerived().*member = GameDataStore::ReadOverride(Key(), field.Key, AsDerived().*member);
                },
                field.Target);
        }
    }

    void UpdateCustomItems(bool /*rebuildKeyList*/) override {}

    // "_gdeSchema" first, then per field its type entry and its value; a list field also has its
    // list flag between the two.
    GameDataJson SaveToDict() const override {
        GameDataJson dict = GameDataJson::object();
        dict["_gdeSchema"] = std::string(Derived::SCHEMA);
        for (const auto& field : Derived::Fields()) {
            const std::string key(field.Key);
            std::visit(
                [&](auto member) {
                    using T = std::remove_cvref_t<decltype(AsDerived().*member)>;
                    dict["_gdeType_" + key] = std::string(GameDataFieldTraits<T>::TYPE_NAME);
                    if constexpr (std::is_same_v<T, GameDataList>) dict["_gdeIsList_" + key] = 1;
                    dict[key] = GameDataFieldTraits<T>::ToJson(AsDerived().*member);
                },
                field.Target);
        }
        return dict;
    }

    // A new record under a new random key holding this record's values: scalars through the
    // copy's setters (so only values other than the defaults become its overrides), then a new
    // list per list field, pushed to the store. A list field holding none stays none.
    std::shared_ptr<Derived> ShallowClone() const {
        auto clone = std::make_shared<Derived>(NewItemKey());
        for (const auto& field : Derived::Fields()) {
            std::visit(
                [&](auto member) {
                    using T = std::remove_cvref_t<decltype(AsDerived().*member)>;
                    if constexpr (!std::is_same_v<T, GameDataList>)
                        clone->WriteField(member, field.Key, AsDerived().*member);
                },
                field.Target);
        }
        for (const auto& field : Derived::Fields()) {
            if (const auto* member = std::get_if<GameDataList Derived::*>(&field.Target)) {
                const GameDataList& source = AsDerived().*(*member);
                if (!source) continue;
                (*clone).*(*member) = std::make_shared<std::vector<int>>(*source);
                clone->PushList(*member, field.Key);
            }
        }
        return clone;
    }

    // Lists are copied here too; the two copies are the same.
    std::shared_ptr<Derived> DeepClone() const { return ShallowClone(); }

    // Drops every override and takes the item out of its schema's key set, then loads the
    // resource's values again; a record without a master item keeps its current values.
    void ResetAll() {
        GameDataStore::DeregisterItem(Derived::SCHEMA, Key());
        const GameDataJson* fieldMap = nullptr;
        GameDataStore::TryGetMasterItem(Key(), fieldMap);
        const std::string key = Key();
        LoadFromDict(key, fieldMap);
    }

protected:
    using Self = Derived;

    GameDataTableRecord() = default;

    // The key construction: load through the slots, then register the item (an item
    // registered before keeps its overrides).
    void Construct(const std::string& itemKey) {
        LoadByKey(itemKey);
        GameDataStore::RegisterItem(Derived::SCHEMA, itemKey);
    }

    // A scalar write: on a change, the record takes the value and the store an override;
    // without one, nothing happens.
    template <class T>
    void WriteField(T Derived::*member, std::string_view key, T value) {
        if (!GameDataFieldTraits<T>::IsChange(AsDerived().*member, value)) return;
        AsDerived().*member = std::move(value);
        GameDataStore::WriteOverride(Key(), key, GameDataFieldTraits<T>::ToJson(AsDerived().*member));
    }

    // Pushes the list itself (or none), every time: the store then shares it.
    void PushList(GameDataList Derived::*member, std::string_view key) {
        GameDataStore::WriteOverride(Key(), key, AsDerived().*member);
    }

    // Drops the field's override and reads it again from the master item; without a master map
    // the field takes its default (0, 0.0, false, the empty text, none).
    template <class T>
    void ResetField(T Derived::*member, std::string_view key) {
        GameDataStore::ClearOverride(Key(), key);
        const GameDataJson* fieldMap = nullptr;
        GameDataStore::TryGetMasterItem(Key(), fieldMap);
        AsDerived().*member = GameDataFieldTraits<T>::FromMaster(fieldMap ? FindMember(*fieldMap, key) : nullptr);
    }

private:
    Derived& AsDerived() { return static_cast<Derived&>(*this); }
    const Derived& AsDerived() const { return static_cast<const Derived&>(*this); }

    static const GameDataJson* FindMember(const GameDataJson& fieldMap, std::string_view key) {
        if (!fieldMap.is_object()) return nullptr;
        const auto found = fieldMap.find(key);
        return found == fieldMap.end() ? nullptr : &*found;
    }
};

} // namespace engine

// The public surface of a record class, one line per field. Each macro leaves the class in its
// private section, so they can follow each other freely.
//
// GAMEDATA_RECORD(Class, "Schema"): the schema name (SCHEMA), the key constructor and the
// field table's declaration; the class defines Fields() in its source file.
#define GAMEDATA_RECORD(Class, schemaName)                                                                   \
public:                                                                                                      \
    static constexpr std::string_view SCHEMA = schemaName;                                                   \
    explicit Class(std::string_view itemKey) { Construct(std::string(itemKey)); }                            \
                                                                                                             \
private:                                                                                                     \
    friend class engine::GameDataTableRecord<Class>;                                                         \
    static const engine::GameDataFieldTable<Class>& Fields();

// A scalar field: its key constant (field##Key), getter, change-tested setter, reset and value.
#define GAMEDATA_SCALAR_FIELD_(Type, GetterType, field)                                                      \
public:                                                                                                      \
    static constexpr std::string_view field##Key = #field;                                                   \
    GetterType field() const { return _##field; }                                                            \
    void set_##field(Type value) { WriteField(&Self::_##field, field##Key, std::move(value)); }             \
    void Reset_##field() { ResetField(&Self::_##field, field##Key); }                                       \
                                                                                                             \
private:                                                                                                     \
    Type _##field{};

#define GAMEDATA_INT(field) GAMEDATA_SCALAR_FIELD_(int, int, field)
#define GAMEDATA_FLOAT(field) GAMEDATA_SCALAR_FIELD_(float, float, field)
#define GAMEDATA_BOOL(field) GAMEDATA_SCALAR_FIELD_(bool, bool, field)
// A text or none; the setter tells std::nullopt and "" apart.
#define GAMEDATA_STRING(field) \
    GAMEDATA_SCALAR_FIELD_(std::optional<std::string>, const std::optional<std::string>&, field)

// A list field: its key constant, the public list (none until loaded), the push and the reset.
#define GAMEDATA_INT_LIST(field)                                                                             \
public:                                                                                                      \
    static constexpr std::string_view field##Key = #field;                                                   \
    engine::GameDataList field;                                                                              \
    void Set_##field() { PushList(&Self::field, field##Key); }                                              \
    void Reset_##field() { ResetField(&Self::field, field##Key); }                                          \
                                                                                                             \
private:
