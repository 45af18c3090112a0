/*
 * Exercises the game-data store, which keeps items read from a JSON resource and, apart from them,
 * override values written per item and field. The opening tests check which items and schema key
 * lists a text produces, and that a failed open leaves nothing behind. The override tests write
 * values and read them back through ReadOverride, whose last argument picks the result type and is
 * also the value returned when there is nothing usable. All calls are static, so the tests work on
 * shared state and not on a store of their own. A last test checks the form of newly made item
 * keys.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/system/Application.h"
#include "engine/gamedata/GameDataRecord.h"
#include "engine/gamedata/GameDataStore.h"
#include "engine/log/Log.h"
#include "support/LogCapture.h"

namespace {

using engine::GameDataJson;
using engine::GameDataList;
using engine::GameDataStore;
using testing_support::LogCapture;
using engine::LogLevel;

// Each entry covers one case: a schema description, items of two schemas, a value that is no
// object, and an object that names no schema. b_item stands before a_item on purpose, so that
// resource order and alphabetical order differ.
constexpr const char* RESOURCE = R"({
  "_gdeSchema_Settings": {"_gdeType_max_energy": "Int"},
  "b_item": {"_gdeSchema": "Pool", "size": 2},
  "setting_normal": {"_gdeSchema": "Settings", "max_energy": 5},
  "a_item": {"_gdeSchema": "Pool", "size": 1},
  "plain_number": 7,
  "no_schema": {"size": 3}
})";

class GameDataStoreTest : public ::testing::Test {};

TEST_F(GameDataStoreTest, OpeningKeepsItemsAndBuildsKeySetsInResourceOrder) {
    LogCapture capture;
    ASSERT_TRUE(GameDataStore::OpenFromText(RESOURCE));

    // A container sorted by key would give a_item first and fail here.
    EXPECT_EQ(GameDataStore::SchemaKeys("Pool"), (std::vector<std::string>{"b_item", "a_item"}));
    EXPECT_EQ(GameDataStore::SchemaKeys("Settings"), std::vector<std::string>{"setting_normal"});
    EXPECT_TRUE(GameDataStore::SchemaKeys("Tutorial").empty());
    // An item without a schema is reported as a warning only; the open above still succeeded.
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "GameDataStore: the item 'no_schema'"));

    const GameDataJson* fieldMap = nullptr;
    ASSERT_TRUE(GameDataStore::TryGetMasterItem("setting_normal", fieldMap));
    ASSERT_NE(fieldMap, nullptr);
    EXPECT_EQ(fieldMap->at("max_energy"), 5);
    // An item whose value is no object is held, without a field map.
    EXPECT_TRUE(GameDataStore::TryGetMasterItem("plain_number", fieldMap));
    // The pointer still held the field map of setting_normal from the call before, so the store
    // has to reset it to null and not just leave it alone.
    EXPECT_EQ(fieldMap, nullptr);
    // Schema descriptions are no items.
    EXPECT_FALSE(GameDataStore::TryGetMasterItem("_gdeSchema_Settings", fieldMap));
    EXPECT_FALSE(GameDataStore::TryGetMasterItem("missing", fieldMap));
    EXPECT_EQ(GameDataStore::FindOverrides("setting_normal"), nullptr) << "overrides start empty";
}

TEST_F(GameDataStoreTest, BadTextsFailWithAnErrorAndLeaveTheStoreEmpty) {
    const std::string deepArray(200000, '[');
    // The texts cover broken syntax, roots that are no object, numbers beyond a double, bytes that
    // are not UTF-8, and extreme nesting. The text with the embedded zero byte is given its length
    // of 16 (8 bytes of JSON, the zero, 7 of garbage); without it the string would end at the zero
    // and be valid JSON.
    const std::string cases[] = {
        "",
        "   ",
        "{",
        "[1, 2]",
        "\"setting_normal\"",
        "null",
        "42",
        R"({"a": {"_gdeSchema": "Pool"},})",
        "NaN",
        R"({"a": {"_gdeSchema": "Pool", "size": NaN}})",
        R"({"a": {"_gdeSchema": "Pool", "size": 1e999}})",
        "{\"a\": {\"_gdeSchema\": \"Po\xff\xfe\"}}",
        "{\"a\xc3\": 1}",
        R"({"setting_normal": {"_gdeSchema": "Sett)",
        std::string("{\"a\": 1}\0garbage", 16),
        deepArray,
        // Nested tens of thousands deep: refused while parsing, before the ordered member list
        // could copy the deep value recursively as it grows.
        R"({"a": {"_gdeSchema": "Pool", "size": )" + std::string(100000, '[') + std::string(100000, ']') + "}}",
        R"({"setting_normal": {"_gdeSchema": "Settings", "max_energy": )" + std::string(50000, '[') +
            std::string(50000, ']') + R"(, "start_energy": 5}})",
    };
    for (const std::string& text : cases) {
        // A good resource is opened before each bad text, so the checks below prove that the
        // failed open removed the earlier items and key lists, not merely that it added none.
        ASSERT_TRUE(GameDataStore::OpenFromText(RESOURCE));
        // Made after the good open, so that the entries examined below belong to the failing one.
        LogCapture capture;
        EXPECT_FALSE(GameDataStore::OpenFromText(text, "gde_data")) << text.substr(0, 40);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "GameDataStore: the game-data resource 'gde_data'"))
            << text.substr(0, 40);
        // Some inputs are 200000 characters long, so a message that quoted its whole input would
        // break this limit.
        for (const auto& entry : capture.Entries()) EXPECT_LT(entry.Message.size(), 400u) << "log lines quote excerpts";
        const GameDataJson* fieldMap = nullptr;
        EXPECT_FALSE(GameDataStore::TryGetMasterItem("setting_normal", fieldMap));
        EXPECT_TRUE(GameDataStore::SchemaKeys("Settings").empty());
    }
}

TEST_F(GameDataStoreTest, OddButValidTextsOpen) {
    // Only success is checked here: an empty object, a leading UTF-8 byte order mark, schemas that
    // are not text, an integer wider than 64 bits, and a repeated key. Which of the repeated items
    // wins is left open.
    const std::string cases[] = {
        "{}",
        "\xEF\xBB\xBF{\"a\": {\"_gdeSchema\": \"Pool\"}}",
        R"({"a": {"_gdeSchema": 5}, "b": [], "c": {"_gdeSchema": null}})",
        R"({"a": {"_gdeSchema": "Pool", "size": 99999999999999999999999999}})",
        R"({"a": {"_gdeSchema": "Pool"}, "a": {"_gdeSchema": "Pool", "size": 2}})",
    };
    for (const std::string& text : cases) EXPECT_TRUE(GameDataStore::OpenFromText(text)) << text.substr(0, 40);
}

TEST_F(GameDataStoreTest, OpensTheResourceFileByName) {
    // The random key in the folder name keeps test runs at the same time out of each other's
    // files.
    const auto folder =
        std::filesystem::temp_directory_path() / ("gamedata_test_" + engine::GameDataRecord::NewItemKey());
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Open reads the file.
    std::ofstream(folder / "gde_data.json") << RESOURCE;
    engine::Application::SetDataPath(folder.string());

    EXPECT_TRUE(GameDataStore::Open("gde_data"));
    EXPECT_EQ(GameDataStore::SchemaKeys("Settings"), std::vector<std::string>{"setting_normal"});

    LogCapture capture;
    // A name without a file fails like a bad text does: it logs an error and drops what the
    // earlier open had loaded.
    EXPECT_FALSE(GameDataStore::Open("other_data"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "GameDataStore: cannot open the game-data resource 'other_data'"));
    EXPECT_TRUE(GameDataStore::SchemaKeys("Settings").empty());

    std::filesystem::remove_all(folder);
}

TEST_F(GameDataStoreTest, ReadsOverridesConvertedToTheFieldType) {
    GameDataStore::WriteOverride("item", "whole", GameDataJson(2.5));
    GameDataStore::WriteOverride("item", "flag", GameDataJson(1));
    GameDataStore::WriteOverride("item", "number", GameDataJson(7));
    GameDataStore::WriteOverride("item", "text", GameDataJson(""));
    GameDataStore::WriteOverride("item", "none", GameDataJson(nullptr));
    GameDataStore::WriteOverride("item", "array", GameDataJson::parse("[1, 2]"));

    // The stored 2.5 is read as an int because the fallback 9 is one, and the tie rounds to the
    // even 2.
    EXPECT_EQ(GameDataStore::ReadOverride("item", "whole", 9), 2);
    EXPECT_EQ(GameDataStore::ReadOverride("item", "flag", false), true);
    EXPECT_EQ(GameDataStore::ReadOverride("item", "number", 0.0f), 7.0f);
    EXPECT_EQ(GameDataStore::ReadOverride("item", "text", std::optional<std::string>()),
              std::optional<std::string>(""));
    // A JSON null gives no text, so the current value is returned.
    EXPECT_EQ(GameDataStore::ReadOverride("item", "none", std::optional<std::string>("kept")),
              std::optional<std::string>("kept"));
    // A JSON array is turned into an int list on reading, hence the comparison of contents and not
    // of pointers.
    EXPECT_EQ(*GameDataStore::ReadOverride("item", "array", GameDataList()), (std::vector<int>{1, 2}));
    // No override: the current value.
    EXPECT_EQ(GameDataStore::ReadOverride("item", "absent", 3), 3);
    EXPECT_EQ(GameDataStore::ReadOverride("other", "whole", 3), 3);
}

TEST_F(GameDataStoreTest, AFailedOverrideReadIsLoggedAndGivesTheCurrentValue) {
    GameDataStore::WriteOverride("item", "text", GameDataJson("abc"));
    GameDataStore::WriteOverride("item", "list", std::make_shared<std::vector<int>>(1, 5));
    GameDataStore::WriteOverride("item", "object", GameDataJson::object());

    LogCapture capture;
    EXPECT_EQ(GameDataStore::ReadOverride("item", "text", 4), 4);
    EXPECT_EQ(GameDataStore::ReadOverride("item", "list", 1.5f), 1.5f);
    EXPECT_EQ(GameDataStore::ReadOverride("item", "object", std::optional<std::string>("x")), "x");
    const GameDataList current = std::make_shared<std::vector<int>>();
    // This compares shared pointers: the caller must get its own list back, not another empty one.
    EXPECT_EQ(GameDataStore::ReadOverride("item", "text", current), current);
    // One error for each of the four reads above, so a failure is neither silent nor logged twice.
    EXPECT_EQ(capture.Count(LogLevel::Error), 4u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "GameDataStore: cannot read the override 'text' of 'item' as Int"));
}

TEST_F(GameDataStoreTest, AListOverrideIsSharedNotCopied) {
    const GameDataList list = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    GameDataStore::WriteOverride("item", "list", list);
    // The list changes after it was written; a store that had copied it would hand back only 1 and
    // 2.
    list->push_back(3);
    const GameDataList read = GameDataStore::ReadOverride("item", "list", GameDataList());
    // Equality of shared pointers means the same list object, so later changes through either one
    // are seen by both.
    EXPECT_EQ(read, list);

    GameDataStore::WriteOverride("item", "list", GameDataList());
    // A stored null list is a value of its own and wins over the fallback, unlike the JSON null
    // read as text above.
    EXPECT_EQ(GameDataStore::ReadOverride("item", "list", list), nullptr) << "a none list is stored as none";
}

// The counts below hold only if 'item' has no overrides when the test starts.
TEST_F(GameDataStoreTest, ClearRegisterAndDeregister) {
    GameDataStore::RegisterItem("Pool", "item");
    GameDataStore::WriteOverride("item", "size", GameDataJson(4));
    GameDataStore::WriteOverride("item", "name", GameDataJson("x"));
    // Registering again keeps the overrides.
    GameDataStore::RegisterItem("Pool", "item");
    ASSERT_NE(GameDataStore::FindOverrides("item"), nullptr);
    // The three are size, name and the _gdeSchema entry that RegisterItem writes itself.
    EXPECT_EQ(GameDataStore::FindOverrides("item")->size(), 3u);
    // std::get throws if the entry holds a list, so this also checks that the schema name is
    // stored as JSON.
    EXPECT_EQ(std::get<GameDataJson>(GameDataStore::FindOverrides("item")->at("_gdeSchema")), "Pool");
    EXPECT_EQ(GameDataStore::SchemaKeys("Pool"), std::vector<std::string>{"item"});

    GameDataStore::ClearOverride("item", "size");
    EXPECT_EQ(GameDataStore::FindOverrides("item")->count("size"), 0u);
    EXPECT_EQ(GameDataStore::FindOverrides("item")->count("name"), 1u);
    GameDataStore::ClearOverride("item", "");
    // The whole override map is gone, name included, and the result is null and not an empty map.
    EXPECT_EQ(GameDataStore::FindOverrides("item"), nullptr);
    EXPECT_EQ(GameDataStore::SchemaKeys("Pool"), std::vector<std::string>{"item"}) << "clearing keeps the key listed";

    // Without an override map the item registers again, once.
    GameDataStore::RegisterItem("Pool", "item");
    EXPECT_EQ(GameDataStore::SchemaKeys("Pool"), std::vector<std::string>{"item"});
    GameDataStore::RegisterItem("Pool", "second");
    // Unlike clearing, deregistering removes the key from the schema's list as well as the
    // overrides; 'second' shows that other items stay.
    GameDataStore::DeregisterItem("Pool", "item");
    EXPECT_EQ(GameDataStore::FindOverrides("item"), nullptr);
    EXPECT_EQ(GameDataStore::SchemaKeys("Pool"), std::vector<std::string>{"second"});
}

TEST(GameDataRecord, NewItemKeysAreRandomLowerCaseIdentifiers) {
    // 32 hex digits and four hyphens make the 36 characters checked below. regex_match needs the
    // whole string to fit, so stray characters at either end fail.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    const std::string first = engine::GameDataRecord::NewItemKey();
    const std::string second = engine::GameDataRecord::NewItemKey();
    EXPECT_EQ(first.size(), 36u);
    EXPECT_TRUE(std::regex_match(first, form)) << first;
    EXPECT_NE(first, second);
}

} // namespace
