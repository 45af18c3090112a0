/*
 * Checks how records with optional texts load, change, reset and save, where "no text" and "the
 * empty text" are two different values. Records are built by key on top of the fixture's resource,
 * writes land in the GameDataStore as overrides, and the tests look at both the record and the
 * store. Building a record also registers its key, which the listing test relies on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/GDEItemKeys.h"
#include "data/GDEObjectPoolData.h"
#include "data/GDESchemaKeys.h"
#include "data/GDETutorialData.h"
#include "GameDataFixture.h"
#include "engine/gamedata/GameDataStore.h"

namespace {

using engine::GameDataJson;
using engine::GameDataStore;
using game::GDEObjectPoolData;

// Three cases of a master item: fields absent, fields filled in, and fields with a null or a
// number where a text is expected.
constexpr const char* RESOURCE = R"({
  "op_none": {"_gdeSchema": "ObjectPool"},
  "op_Star": {"_gdeSchema": "ObjectPool", "pre_load_count": 2, "category": "Effect", "prefab_name": "Star"},
  "op_Null": {"_gdeSchema": "ObjectPool", "pre_load_count": 1, "category": null, "prefab_name": 12}
})";

// Gives an optional that holds a value, so that comparing with Text("") fails for a record that
// holds none.
std::optional<std::string> Text(const char* text) { return std::string(text); }

class GDEObjectPoolDataTest : public testing_support::GameDataFixture {
protected:
    GDEObjectPoolDataTest() : GameDataFixture(RESOURCE) {}
};

TEST_F(GDEObjectPoolDataTest, MissingOrNullTextsLoadAsTheEmptyText) {
    const GDEObjectPoolData none(std::string(game::GDEItemKeys::ObjectPool_op_none));
    EXPECT_EQ(none.category(), Text(""));
    EXPECT_EQ(none.prefab_name(), Text(""));
    EXPECT_EQ(none.pre_load_count(), 0);

    const GDEObjectPoolData odd("op_Null");
    EXPECT_EQ(odd.category(), Text(""));
    // A number in a text field is converted to its digits, not dropped.
    EXPECT_EQ(odd.prefab_name(), Text("12"));

    // Only a record without any master item keeps none.
    EXPECT_EQ(GDEObjectPoolData("op_Missing").category(), std::nullopt);
}

TEST_F(GDEObjectPoolDataTest, StringWritesTellNoneFromTheEmptyText) {
    // This key has no master item, so the field starts as none and writing "" differs from it. The
    // item below starts as "", and there the same write stores nothing.
    GDEObjectPoolData missing("op_Missing");
    missing.set_category(std::string());
    EXPECT_TRUE(HasOverride("op_Missing", "category")) << "none to the empty text is a change";

    GDEObjectPoolData none("op_none");
    none.set_category(std::string());
    EXPECT_FALSE(HasOverride("op_none", "category"));
    none.set_category(std::nullopt);
    EXPECT_EQ(none.category(), std::nullopt);
    ASSERT_TRUE(HasOverride("op_none", "category"));
    // None is stored as an explicit JSON null. The override entry exists, which is how it differs
    // from a field that was never written.
    EXPECT_TRUE(std::get<GameDataJson>(GameDataStore::FindOverrides("op_none")->at("category")).is_null());

    GDEObjectPoolData star("op_Star");
    // The resource has "Effect", so a change of case alone is enough to be written.
    star.set_category("effect");
    EXPECT_EQ(star.category(), Text("effect")) << "comparison is case-sensitive";
    EXPECT_TRUE(HasOverride("op_Star", "category"));
    EXPECT_EQ(GDEObjectPoolData("op_Star").category(), Text("effect"));
}

TEST_F(GDEObjectPoolDataTest, ResetOfATextWithoutMasterItemGivesTheEmptyText) {
    GDEObjectPoolData missing("op_Missing");
    missing.set_prefab_name("Ghost");
    missing.Reset_prefab_name();
    // Reset does not return to the none that the record was loaded with: with no master item to
    // read, the field becomes "".
    EXPECT_EQ(missing.prefab_name(), Text(""));
    EXPECT_FALSE(HasOverride("op_Missing", "prefab_name"));
}

TEST_F(GDEObjectPoolDataTest, ListsRecordsInKeySetOrder) {
    // Not in the resource; constructing the record is what adds the key, behind the three that the
    // resource lists.
    GDEObjectPoolData added("op_Added");
    const auto records = GameDataStore::ListRecords<GDEObjectPoolData>();
    std::vector<std::string> keys;
    for (const auto& record : records) keys.push_back(record->Key());
    EXPECT_EQ(keys, (std::vector<std::string>{"op_none", "op_Star", "op_Null", "op_Added"}));
    EXPECT_EQ(records[1]->prefab_name(), Text("Star"));
    EXPECT_EQ(records[1]->pre_load_count(), 2);

    // No item here has that schema, and the result is an empty list.
    EXPECT_TRUE(GameDataStore::ListRecords<game::GDETutorialData>().empty());
    EXPECT_EQ(GDEObjectPoolData::SCHEMA, game::GDESchemaKeys::ObjectPool);
}

TEST_F(GDEObjectPoolDataTest, SaveToDictKeepsNoneAsNull) {
    const GameDataJson dict = GDEObjectPoolData("op_Missing").SaveToDict();
    // One schema entry plus a type entry and a value for each of the three fields: 1 + 3 * 2 = 7.
    ASSERT_EQ(dict.size(), 7u);
    EXPECT_EQ(dict.at("_gdeType_category"), "String");
    EXPECT_TRUE(dict.at("category").is_null());
    EXPECT_EQ(dict.at("pre_load_count"), 0);
}

} // namespace
