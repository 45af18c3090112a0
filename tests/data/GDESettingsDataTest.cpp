/*
 * Follows an integer-only record through its whole life: loading with conversion, writing,
 * resetting, cloning, dropping its overrides and saving to a map. A value comes from an override
 * if there is one, then from the resource, then falls back to 0, and the tests check each level by
 * building a second record with the same key. The last tests leave the fixture out and open the
 * store from their own text.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "data/GDEItemKeys.h"
#include "data/GDESettingsData.h"
#include "GameDataFixture.h"
#include "engine/gamedata/GameDataStore.h"
#include "engine/log/Log.h"
#include "support/LogCapture.h"

namespace {

using engine::GameDataJson;
using engine::GameDataStore;
using game::GDESettingsData;

// The odd item has one member per conversion case: a text, two halves and a number too large for
// an int. The cap-only item leaves three members out, which the clone test needs.
constexpr const char* RESOURCE = R"({
  "_gdeSchema_Settings": {"_gdeType_max_energy": "Int"},
  "setting_normal": {"_gdeSchema": "Settings", "max_energy": 5, "start_energy": 4,
                     "energy_charge_sec": 600, "ad_charge_energy": 3},
  "setting_odd": {"_gdeSchema": "Settings", "max_energy": "abc", "start_energy": 2.5,
                  "energy_charge_sec": 3000000000, "ad_charge_energy": 3.5},
  "setting_cap_only": {"_gdeSchema": "Settings", "max_energy": 5}
})";

// Lists the overridden field names in the store's own order. An item without overrides gives an
// empty vector, the same as a null lookup.
std::vector<std::string> OverrideKeys(const std::string& itemKey) {
    std::vector<std::string> keys;
    if (const auto* overrides = GameDataStore::FindOverrides(itemKey))
        for (const auto& entry : *overrides) keys.push_back(entry.first);
    return keys;
}

class GDESettingsDataTest : public testing_support::GameDataFixture {
protected:
    GDESettingsDataTest() : GameDataFixture(RESOURCE) {}
};

TEST_F(GDESettingsDataTest, LoadsTheItemAndRegistersIt) {
    const GDESettingsData settings(game::GDEItemKeys::Settings_setting_normal);
    EXPECT_EQ(settings.Key(), "setting_normal");
    EXPECT_EQ(settings.max_energy(), 5);
    EXPECT_EQ(settings.start_energy(), 4);
    EXPECT_EQ(settings.energy_charge_sec(), 600);
    EXPECT_EQ(settings.ad_charge_energy(), 3);
    // Loading alone already leaves one override, the schema name. Tests that look for "no change"
    // therefore expect this single key and not an empty list.
    EXPECT_EQ(OverrideKeys("setting_normal"), std::vector<std::string>{"_gdeSchema"});
    EXPECT_EQ(GDESettingsData::max_energyKey, "max_energy");
    EXPECT_EQ(GDESettingsData::SCHEMA, "Settings");
}

TEST_F(GDESettingsDataTest, UnconvertibleMembersTakeTheDefaultAndTheOthersStillLoad) {
    // Created before the record so that anything logged while loading would be caught.
    testing_support::LogCapture capture;
    const GDESettingsData settings("setting_odd");
    EXPECT_EQ(settings.max_energy(), 0);         // "abc"
    EXPECT_EQ(settings.start_energy(), 2);       // 2.5, half to even
    EXPECT_EQ(settings.energy_charge_sec(), 0);  // beyond 32 bits
    // The two halves together pin down the rounding: truncation would give 2 and 3, rounding half
    // up 3 and 4, and only half to even gives 2 and 4.
    EXPECT_EQ(settings.ad_charge_energy(), 4);   // 3.5, half to even
    EXPECT_EQ(capture.Entries().size(), 0u) << "a bad member is not logged";
}

TEST_F(GDESettingsDataTest, AnItemMissingFromTheResourceHoldsZeros) {
    const GDESettingsData settings("setting_missing");
    EXPECT_EQ(settings.max_energy(), 0);
    EXPECT_EQ(settings.start_energy(), 0);
    EXPECT_EQ(settings.energy_charge_sec(), 0);
    EXPECT_EQ(settings.ad_charge_energy(), 0);
    // Building the record registered its key at the end of the schema's list, even though the
    // resource does not know the item.
    EXPECT_EQ(GameDataStore::SchemaKeys("Settings").back(), "setting_missing");
}

TEST_F(GDESettingsDataTest, WritesOnlyChangesAndALaterRecordSeesThem) {
    GDESettingsData settings("setting_normal");
    settings.set_max_energy(5);
    EXPECT_EQ(OverrideKeys("setting_normal"), std::vector<std::string>{"_gdeSchema"}) << "same value, no override";

    settings.set_max_energy(8);
    EXPECT_EQ(settings.max_energy(), 8);
    EXPECT_EQ(std::get<GameDataJson>(GameDataStore::FindOverrides("setting_normal")->at("max_energy")), 8);

    // A new record is built because the first one would show 8 from its own memory even if the
    // store had not kept it.
    const GDESettingsData later("setting_normal");
    EXPECT_EQ(later.max_energy(), 8) << "the override wins over the resource";
    EXPECT_EQ(later.start_energy(), 4);
}

TEST_F(GDESettingsDataTest, ResetBringsBackTheResourceValue) {
    GDESettingsData settings("setting_normal");
    settings.set_max_energy(8);
    settings.set_start_energy(1);
    settings.Reset_max_energy();
    EXPECT_EQ(settings.max_energy(), 5);
    // Reset takes away only its own field's override; the changed start_energy stays.
    EXPECT_EQ(OverrideKeys("setting_normal"), (std::vector<std::string>{"_gdeSchema", "start_energy"}));
    EXPECT_EQ(GDESettingsData("setting_normal").max_energy(), 5);

    const auto clone = settings.ShallowClone();
    EXPECT_EQ(clone->max_energy(), 5);
    // The clone's 5 lives only as an override under its new key, which the resource does not
    // contain, so resetting it falls through to 0.
    clone->Reset_max_energy();
    EXPECT_EQ(clone->max_energy(), 0) << "a copy has no resource value to return to";
}

TEST_F(GDESettingsDataTest, ClonesGetANewKeyAndOverridesOnlyForNonDefaultValues) {
    const GDESettingsData settings("setting_cap_only");
    // Both clones are made before the body runs for the first time, and both kinds must behave
    // alike for a record without lists.
    for (const auto& clone : {settings.ShallowClone(), settings.DeepClone()}) {
        // The key has the form of a lower-case GUID: 8 hex digits, three groups of 4, then 12.
        EXPECT_TRUE(std::regex_match(clone->Key(), std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}")))
            << clone->Key();
        EXPECT_EQ(clone->max_energy(), 5);
        EXPECT_EQ(clone->start_energy(), 0);
        // Only max_energy is non-zero in the source. The three zeros are not written, as a record
        // rebuilt from this key gets 0 for them anyway.
        EXPECT_EQ(OverrideKeys(clone->Key()), (std::vector<std::string>{"_gdeSchema", "max_energy"}));
        const auto keys = GameDataStore::SchemaKeys("Settings");
        EXPECT_NE(std::find(keys.begin(), keys.end(), clone->Key()), keys.end());
        EXPECT_EQ(GDESettingsData(clone->Key()).max_energy(), 5);
    }
    // Two clones of the same source must not share a key, or they would overwrite each other's
    // overrides.
    EXPECT_NE(settings.ShallowClone()->Key(), settings.ShallowClone()->Key());
    EXPECT_EQ(settings.max_energy(), 5) << "the source is untouched";
}

TEST_F(GDESettingsDataTest, ResetAllDropsOverridesAndLeavesTheItemOutOfListings) {
    GDESettingsData settings("setting_normal");
    settings.set_max_energy(9);
    // Cloned after the write, so the copy carries 9 and not the resource's 5.
    const auto clone = settings.ShallowClone();

    clone->ResetAll();
    EXPECT_EQ(clone->max_energy(), 9) << "a copy keeps its values";
    EXPECT_EQ(GameDataStore::FindOverrides(clone->Key()), nullptr);

    settings.ResetAll();
    EXPECT_EQ(settings.max_energy(), 5);
    // Even the schema entry is gone, not just max_energy. That is why the item drops out of the
    // listing below although the resource still has it.
    EXPECT_EQ(GameDataStore::FindOverrides("setting_normal"), nullptr);

    std::vector<std::string> listed;
    for (const auto& record : GameDataStore::ListRecords<GDESettingsData>()) listed.push_back(record->Key());
    EXPECT_EQ(listed, (std::vector<std::string>{"setting_odd", "setting_cap_only"}));
}

TEST_F(GDESettingsDataTest, SaveToDictGivesNineEntriesInDeclarationOrder) {
    const GDESettingsData settings("setting_normal");
    const GameDataJson dict = settings.SaveToDict();
    const std::vector<std::pair<std::string, GameDataJson>> expected = {
        {"_gdeSchema", "Settings"},
        {"_gdeType_max_energy", "Int"},        {"max_energy", 5},
        {"_gdeType_start_energy", "Int"},      {"start_energy", 4},
        {"_gdeType_energy_charge_sec", "Int"}, {"energy_charge_sec", 600},
        {"_gdeType_ad_charge_energy", "Int"},  {"ad_charge_energy", 3},
    };
    // Copied into a vector of pairs so that the comparison covers the order of the entries as well
    // as their content.
    std::vector<std::pair<std::string, GameDataJson>> actual;
    for (const auto& [key, value] : dict.items()) actual.emplace_back(key, value);
    EXPECT_EQ(actual, expected);
}

TEST(GDESettingsDataOddResources, ADeeplyNestedMemberIsNoNumber) {
    // Builds ten nested arrays as the value of max_energy. The valid start_energy beside it shows
    // that the odd member does not spoil the rest of the item.
    const std::string text = R"({"s": {"_gdeSchema": "Settings", "start_energy": 7, "max_energy": )" +
                             std::string(10, '[') + std::string(10, ']') + "}}";
    ASSERT_TRUE(GameDataStore::OpenFromText(text));
    const GDESettingsData settings("s");
    EXPECT_EQ(settings.max_energy(), 0);
    EXPECT_EQ(settings.start_energy(), 7);
    EXPECT_EQ(settings.SaveToDict().size(), 9u);
}

TEST(GDESettingsDataOddResources, AfterAFailedOpenTheRecordHoldsZeros) {
    // The text ends inside an object, so opening reports failure. Records can still be built
    // afterwards and behave like those of an unknown item.
    EXPECT_FALSE(GameDataStore::OpenFromText("{"));
    const GDESettingsData settings("setting_normal");
    EXPECT_EQ(settings.max_energy(), 0);
    EXPECT_EQ(settings.energy_charge_sec(), 0);
}

} // namespace
