/*
 * Keeps game-data items in two layers, the values read from a JSON text and the overrides written
 * at run time, plus an ordered key list per schema. All three sit in one StoreState that is
 * replaced as a whole at each opening, so a failed opening leaves nothing of the previous resource
 * behind. Opening fills the master layer and the key lists; writes and registrations afterwards
 * touch only overrides and key lists. A read takes the caller's current value and returns it
 * unless a usable override exists, so a record loads its master values first and then reads
 * overrides on top. Conversion failures are logged and do not reach the caller.
 */
#include "engine/gamedata/GameDataStore.h"

#include <exception>
#include <optional>
#include <set>

#include "engine/EngineServices.h"
#include "engine/RunServices.h"
#include "engine/system/Application.h"
#include "engine/gamedata/GameDataConvert.h"
#include "engine/io/Files.h"
#include "engine/io/JsonText.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr std::string_view SCHEMA_MEMBER = "_gdeSchema";
// Differs from SCHEMA_MEMBER only by the trailing underscore: "_gdeSchema_Foo" at the top level is
// skipped as a description, while "_gdeSchema" inside an item names its schema.
constexpr std::string_view SCHEMA_DESCRIPTION_PREFIX = "_gdeSchema_";

// The keys of one schema, each once, in the order they were added.
struct KeySet {
    // Holds the same keys as Members. Order gives the sequence and Members the quick duplicate
    // test, so a change to one has to be made to the other.
    std::vector<std::string> Order;
    std::set<std::string, std::less<>> Members;

    void Add(std::string_view key) {
        // The set decides whether the key is new: adding a, b, a leaves Order as a, b, and a
        // repeated key keeps its first position.
        if (Members.emplace(key).second) Order.emplace_back(key);
    }
    void Remove(std::string_view key) {
        const auto found = Members.find(key);
        if (found == Members.end()) return;
        Members.erase(found);
        // A linear pass that closes the gap, so the remaining keys keep their relative order. A
        // key removed and added again goes to the end: a, b, c becomes b, c, a.
        std::erase(Order, key);
    }
};

struct StoreState {
    // Values are kept even when they are not JSON objects; TryGetMasterItem reports those with a
    // null field map.
    std::map<std::string, GameDataJson, std::less<>> Master;
    std::map<std::string, GameDataStore::OverrideMap, std::less<>> Overrides;
    std::map<std::string, KeySet, std::less<>> KeySets;
};

StoreState& State() { return RunServices::Current().Get<StoreState>(); }

// Assigns into the existing object, so a reference from State() still refers to the store
// afterwards, but pointers to its items, overrides or lists' map entries do not survive.
void ClearState() { State() = StoreState{}; }

// Keys come from the resource; a huge one must not go whole into a log line.
std::string Quoted(std::string_view text) { return "'" + JsonText::Excerpt(text) + "'"; }

// The override of a field, or null when there is none.
const GameDataValue* FindOverride(std::string_view itemKey, std::string_view fieldKey) {
    const GameDataStore::OverrideMap* overrides = GameDataStore::FindOverrides(itemKey);
    if (!overrides) return nullptr;
    const auto found = overrides->find(fieldKey);
    return found == overrides->end() ? nullptr : &found->second;
}

void LogReadFailure(std::string_view itemKey, std::string_view fieldKey, std::string_view typeName,
                    std::string_view reason) {
    Log::Error("GameDataStore: cannot read the override " + Quoted(fieldKey) + " of " + Quoted(itemKey) +
               " as " + std::string(typeName) + ": " + std::string(reason));
}

// Reads a scalar override through a conversion; a list or an unconvertible value is a failure.
template <class T, class Convert>
T ReadScalarOverride(std::string_view itemKey, std::string_view fieldKey, const T& current,
                     std::string_view typeName, Convert convert) {
    // Lookup and conversion share one try block, so an exception from either ends as a logged
    // failure and the caller still gets current.
    try {
        const GameDataValue* value = FindOverride(itemKey, fieldKey);
        if (!value) return current;
        const auto* json = std::get_if<GameDataJson>(value);
        if (!json) {
            LogReadFailure(itemKey, fieldKey, typeName, "it holds a list");
            return current;
        }
        // An empty result means failure. T may itself be an optional, so only the outer layer is
        // tested here; an engaged result holding none is a valid value and is returned as such.
        if (auto converted = convert(*json)) return std::move(*converted);
        LogReadFailure(itemKey, fieldKey, typeName, "the value does not convert");
    } catch (const std::exception& error) {
        LogReadFailure(itemKey, fieldKey, typeName, error.what());
    }
    return current;
}

} // namespace

bool GameDataStore::Open(std::string_view resourceName) {
    const std::string path = Application::DataPath() + "/" + std::string(resourceName) + ".json";
    std::optional<std::string> text;
    try {
        text = Files::ReadAll(path, MAX_RESOURCE_BYTES);
    } catch (const std::exception& error) {
        // OpenFromText, which clears the store on the normal path, is not reached from here, so
        // both early failures have to clear it themselves.
        ClearState();
        Log::Error("GameDataStore: cannot read the game-data resource " + Quoted(resourceName) + ": " + error.what());
        return false;
    }
    if (!text) {
        ClearState();
        Log::Error("GameDataStore: cannot open the game-data resource " + Quoted(resourceName) + " (" + path + ")");
        return false;
    }
    return OpenFromText(*text, resourceName);
}

bool GameDataStore::OpenFromText(std::string_view text, std::string_view sourceName) {
    // Cleared before parsing, so the plain returns below already leave an empty store; the catch
    // clears again because the loop may have stored some items by then.
    ClearState();
    try {
        // The shared reader refuses NUL bytes and deep nesting while it parses: a deep value
        // would otherwise be copied recursively as the ordered member list grows.
        auto parsed = JsonText::Parse(text);
        if (!parsed) {
            Log::Error("GameDataStore: the game-data resource " + Quoted(sourceName) + " is not valid JSON: " +
                       parsed.Error);
            return false;
        }
        GameDataJson& root = *parsed.Value;
        if (!root.is_object()) {
            Log::Error("GameDataStore: the game-data resource " + Quoted(sourceName) + " is not a JSON object");
            return false;
        }
        StoreState& state = State();
        // Values are moved, never copied: a copy of a deeply nested value would recurse.
        for (auto& [key, value] : root.get_ref<GameDataJson::object_t&>()) {
            if (key.starts_with(SCHEMA_DESCRIPTION_PREFIX)) continue;
            const GameDataJson* schema = nullptr;
            if (value.is_object()) {
                const auto found = value.find(SCHEMA_MEMBER);
                if (found != value.end() && found->is_string()) schema = &*found;
            }
            // The schema pointer leads into value, so the name must be read before value is moved
            // into Master below.
            if (schema)
                state.KeySets[schema->get<std::string>()].Add(key);
            else
                Log::Warning("GameDataStore: the item " + Quoted(key) + " of " + Quoted(sourceName) +
                             " names no schema");
            // An item without a schema is stored as well: it can be found by its key but appears
            // in no SchemaKeys result.
            state.Master.insert_or_assign(key, std::move(value));
        }
        return true;
    } catch (const std::exception& error) {
        ClearState();
        Log::Error("GameDataStore: cannot load the game-data resource " + Quoted(sourceName) + ": " + error.what());
        return false;
    }
}

bool GameDataStore::TryGetMasterItem(std::string_view itemKey, const GameDataJson*& fieldMap) {
    const auto& master = State().Master;
    const auto found = master.find(itemKey);
    if (found == master.end()) return false;
    // The pointer leads into the store and holds until the next opening, since nothing else
    // changes Master.
    fieldMap = found->second.is_object() ? &found->second : nullptr;
    return true;
}

template <>
int GameDataStore::ReadOverride<int>(std::string_view itemKey, std::string_view fieldKey, const int& current) {
    return ReadScalarOverride(itemKey, fieldKey, current, "Int", GameDataConvert::ToInt);
}

template <>
float GameDataStore::ReadOverride<float>(std::string_view itemKey, std::string_view fieldKey, const float& current) {
    return ReadScalarOverride(itemKey, fieldKey, current, "Float", GameDataConvert::ToFloat);
}

template <>
bool GameDataStore::ReadOverride<bool>(std::string_view itemKey, std::string_view fieldKey, const bool& current) {
    return ReadScalarOverride(itemKey, fieldKey, current, "Bool", GameDataConvert::ToBool);
}

template <>
std::optional<std::string> GameDataStore::ReadOverride<std::optional<std::string>>(
    std::string_view itemKey, std::string_view fieldKey, const std::optional<std::string>& current) {
    // A none override leaves the current text; a JSON null is no failure here.
    const auto toText = [&](const GameDataJson& json) -> std::optional<std::optional<std::string>> {
        // Wraps current in an engaged outer optional even when current is none, so
        // ReadScalarOverride returns it without logging.
        if (json.is_null()) return current;
        if (auto text = GameDataConvert::ToText(json)) return std::optional<std::string>(std::move(*text));
        return std::nullopt;
    };
    return ReadScalarOverride(itemKey, fieldKey, current, "String", toText);
}

template <>
GameDataList GameDataStore::ReadOverride<GameDataList>(std::string_view itemKey, std::string_view fieldKey,
                                                       const GameDataList& current) {
    try {
        const GameDataValue* value = FindOverride(itemKey, fieldKey);
        if (!value) return current;
        if (const auto* list = std::get_if<GameDataList>(value)) return *list;
        // A list written as a JSON value: null is none, an array becomes a new list.
        const auto& json = std::get<GameDataJson>(*value);
        if (json.is_null()) return nullptr;
        // The new list is not written back, so each read of a JSON array gives a separate list,
        // unlike a stored list, which all readers share.
        if (auto elements = GameDataConvert::ToIntList(json))
            return std::make_shared<std::vector<int>>(std::move(*elements));
        LogReadFailure(itemKey, fieldKey, "Int list", "the value does not convert");
    } catch (const std::exception& error) {
        LogReadFailure(itemKey, fieldKey, "Int list", error.what());
    }
    return current;
}

void GameDataStore::WriteOverride(std::string_view itemKey, std::string_view fieldKey, GameDataValue value) {
    try {
        auto& overrides = State().Overrides;
        auto item = overrides.find(itemKey);
        // Creates the map without touching any key set. RegisterItem returns early once a map
        // exists, so a new item has to be registered before its first write to be listed under its
        // schema.
        if (item == overrides.end()) item = overrides.emplace(std::string(itemKey), OverrideMap{}).first;
        item->second.insert_or_assign(std::string(fieldKey), std::move(value));
    } catch (const std::exception& error) {
        Log::Error("GameDataStore: cannot write the override " + Quoted(fieldKey) + " of " + Quoted(itemKey) + ": " +
                   error.what());
    }
}

void GameDataStore::ClearOverride(std::string_view itemKey, std::string_view fieldKey) {
    auto& overrides = State().Overrides;
    const auto item = overrides.find(itemKey);
    if (item == overrides.end()) return;
    // Drops the "_gdeSchema" entry along with the fields, but leaves the key in its schema's key
    // set.
    if (fieldKey.empty()) {
        overrides.erase(item);
        return;
    }
    const auto field = item->second.find(fieldKey);
    // The map stays even when this was its last entry, so RegisterItem still treats the item as
    // present.
    if (field != item->second.end()) item->second.erase(field);
}

void GameDataStore::RegisterItem(std::string_view schema, std::string_view itemKey) {
    StoreState& state = State();
    // Lets several records be built for one key: later registrations leave the overrides written
    // through the first untouched.
    if (state.Overrides.find(itemKey) != state.Overrides.end()) return;
    OverrideMap overrides;
    overrides.emplace(std::string(SCHEMA_MEMBER), GameDataJson(schema));
    state.Overrides.emplace(std::string(itemKey), std::move(overrides));
    auto keySet = state.KeySets.find(schema);
    if (keySet == state.KeySets.end()) keySet = state.KeySets.emplace(std::string(schema), KeySet{}).first;
    // For an item that came from the resource the key is usually in the set already, and Add then
    // leaves its position alone.
    keySet->second.Add(itemKey);
}

// The two removals are independent, so either part may be absent. Master is not touched: an item
// of the resource can still be loaded by key after this.
void GameDataStore::DeregisterItem(std::string_view schema, std::string_view itemKey) {
    StoreState& state = State();
    const auto item = state.Overrides.find(itemKey);
    if (item != state.Overrides.end()) state.Overrides.erase(item);
    const auto keySet = state.KeySets.find(schema);
    if (keySet != state.KeySets.end()) keySet->second.Remove(itemKey);
}

const GameDataStore::OverrideMap* GameDataStore::FindOverrides(std::string_view itemKey) {
    const auto& overrides = State().Overrides;
    const auto found = overrides.find(itemKey);
    return found == overrides.end() ? nullptr : &found->second;
}

std::vector<std::string> GameDataStore::SchemaKeys(std::string_view schema) {
    const auto& keySets = State().KeySets;
    const auto found = keySets.find(schema);
    return found == keySets.end() ? std::vector<std::string>{} : found->second.Order;
}

namespace services {
void MakeGameData(RunServices& services) { services.Make<StoreState>(); }
} // namespace services

} // namespace engine
