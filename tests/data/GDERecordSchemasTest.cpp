/*
 * Checks behaviour shared by the generated record classes: the layout of their saved maps, and how
 * float, bool and list fields load, detect changes, reset and clone. Scalars are compared with the
 * value held by the record before an override is written, while lists are public shared pointers
 * that are pushed explicitly and without comparison. Several tests therefore clear an override
 * behind the record's back to see whether a second write happens.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/GDEAnimalTypeData.h"
#include "data/GDEBuildingData.h"
#include "data/GDEOXQuizData.h"
#include "data/GDEObjectPoolData.h"
#include "data/GDESettingsData.h"
#include "data/GDETutorialData.h"
#include "GameDataFixture.h"
#include "engine/gamedata/GameDataStore.h"
#include "support/TestRun.h"

namespace {

using engine::GameDataJson;
using engine::GameDataList;
using engine::GameDataStore;

// Mixes whole and fractional numbers for float fields, leaves many fields out, and gives one list
// field a text that cannot become a list.
constexpr const char* RESOURCE = R"({
  "building_farm": {"_gdeSchema": "Building", "lv_up_cost_mod": 2, "produce_lv_mod": 1.5,
                    "open_animal_id": [1, 2], "require_doodad_id": "oops"},
  "quiz_1": {"_gdeSchema": "OXQuiz", "index": 3},
  "animal_bunny": {"_gdeSchema": "AnimalType", "grade": 2, "disable_sector": [4]},
  "tutorial_1": {"_gdeSchema": "Tutorial", "force_complete": [1, 2]}
})";

class GDERecordSchemasTest : public testing_support::GameDataFixture {
protected:
    GDERecordSchemasTest() : GameDataFixture(RESOURCE) {}
};

// The map form of every record class: "_gdeSchema", then per field its type entry, the list
// flag for a list, and the value.
TEST_F(GDERecordSchemasTest, SaveToDictHasTheSchemaThenTypeFlagAndValuePerField) {
    // Entries is 1 for the schema, plus 2 per field, plus 1 more per list. Building has 24 fields
    // of which 3 are lists: 1 + 24 * 2 + 3 = 52. Adding a field to a record class means raising
    // its count here by 2, or by 3 for a list.
    const struct {
        const char* Schema;
        size_t Entries;
        size_t Lists;
        std::function<GameDataJson()> Save;
    } cases[] = {
        {"Settings", 9, 0, [] { return game::GDESettingsData("x").SaveToDict(); }},
        {"ObjectPool", 7, 0, [] { return game::GDEObjectPoolData("x").SaveToDict(); }},
        {"AnimalType", 46, 3, [] { return game::GDEAnimalTypeData("x").SaveToDict(); }},
        {"Building", 52, 3, [] { return game::GDEBuildingData("x").SaveToDict(); }},
        {"OXQuiz", 13, 0, [] { return game::GDEOXQuizData("x").SaveToDict(); }},
        {"Tutorial", 34, 1, [] { return game::GDETutorialData("x").SaveToDict(); }},
    };
    for (const auto& c : cases) {
        // Has to live inside the loop, because all cases use the key "x" and would otherwise meet
        // the registration left by the schema before.
        const testing_support::TestRun run; // an empty game-data store for each schema
        const GameDataJson dict = c.Save();
        ASSERT_EQ(dict.size(), c.Entries) << c.Schema;
        auto entry = dict.items().begin();
        EXPECT_EQ(entry.key(), "_gdeSchema");
        EXPECT_EQ(entry.value(), c.Schema);
        size_t lists = 0;
        // Each pass uses up two entries, or three for a list. The body advances the iterator
        // itself and the loop header takes the last step.
        for (++entry; entry != dict.items().end(); ++entry) {
            ASSERT_EQ(entry.key().rfind("_gdeType_", 0), 0u) << c.Schema << " " << entry.key();
            // The prefix "_gdeType_" is 9 characters long, so the rest is the field name.
            const std::string field = entry.key().substr(9);
            const std::string type = entry.value();
            ++entry;
            // Guards the reads below: a type entry at the very end of the map would leave the
            // iterator past the last element.
            ASSERT_NE(entry, dict.items().end());
            if (entry.key() == "_gdeIsList_" + field) {
                ++lists;
                EXPECT_EQ(type, "Int");
                EXPECT_EQ(entry.value(), 1);
                ++entry;
                ASSERT_NE(entry, dict.items().end());
                // The pointer in the record is null here, but the map holds [] and not null,
                // unlike a text without a value.
                EXPECT_EQ(entry.value(), GameDataJson::array()) << "a none list saves as an empty list";
            }
            EXPECT_EQ(entry.key(), field) << c.Schema;
        }
        EXPECT_EQ(lists, c.Lists) << c.Schema;
    }
    const GameDataJson quiz = game::GDEOXQuizData("x").SaveToDict();
    EXPECT_EQ(quiz.at("_gdeType_solution"), "Bool");
    EXPECT_EQ(quiz.at("_gdeType_reward_resource_0"), "Float");
    EXPECT_EQ(quiz.at("_gdeType_question_str"), "String");
    EXPECT_EQ(quiz.begin().key(), "_gdeSchema");
    // Checks that the map keeps insertion order; sorted by name, a different "_gdeType_" entry
    // would come second.
    EXPECT_EQ(std::next(quiz.begin()).key(), "_gdeType_solution");
}

TEST_F(GDERecordSchemasTest, FloatsLoadWholeNumbersAndNaNAlwaysCountsAsAChange) {
    game::GDEBuildingData building("building_farm");
    // The resource has the integer 2, which a float field accepts.
    EXPECT_EQ(building.lv_up_cost_mod(), 2.0f);
    EXPECT_EQ(building.produce_lv_mod(), 1.5f);
    EXPECT_EQ(building.upgrade_cost_mod(), 0.0f);

    // Equal to the loaded value, so nothing is written.
    building.set_produce_lv_mod(1.5f);
    EXPECT_FALSE(HasOverride("building_farm", "produce_lv_mod"));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    building.set_upgrade_cost_mod(nan);
    ASSERT_TRUE(HasOverride("building_farm", "upgrade_cost_mod"));
    // Removes only the stored override; the record itself still holds NaN. With an ordinary number
    // the next set would then see no difference and skip the write, but NaN never equals itself.
    GameDataStore::ClearOverride("building_farm", "upgrade_cost_mod");
    building.set_upgrade_cost_mod(nan);
    EXPECT_TRUE(HasOverride("building_farm", "upgrade_cost_mod")) << "the second NaN is written too";
    EXPECT_TRUE(std::isnan(game::GDEBuildingData("building_farm").upgrade_cost_mod()));
}

TEST_F(GDERecordSchemasTest, BoolsChangeTestAgainstTheLoadedValue) {
    game::GDEOXQuizData quiz("quiz_1");
    EXPECT_FALSE(quiz.solution());
    EXPECT_EQ(quiz.index(), 3);
    // The resource has no "solution", so the field loaded as false and this write changes nothing.
    quiz.set_solution(false);
    EXPECT_FALSE(HasOverride("quiz_1", "solution"));
    quiz.set_solution(true);
    EXPECT_TRUE(HasOverride("quiz_1", "solution"));
    EXPECT_TRUE(game::GDEOXQuizData("quiz_1").solution());
}

TEST_F(GDERecordSchemasTest, ListsLoadAsNewListsOrNone) {
    const game::GDEAnimalTypeData animal("animal_bunny");
    EXPECT_EQ(animal.idle_time, nullptr);
    ASSERT_NE(animal.disable_sector, nullptr);
    EXPECT_EQ(*animal.disable_sector, std::vector<int>{4});
    // Compares the pointers, not the elements: each record built from the resource gets a list of
    // its own, so editing one does not alter the other.
    EXPECT_NE(game::GDEAnimalTypeData("animal_bunny").disable_sector, animal.disable_sector);

    const GameDataJson dict = animal.SaveToDict();
    auto entry = dict.find("_gdeType_idle_time");
    ASSERT_NE(entry, dict.end());
    EXPECT_EQ(*entry, "Int");
    // The order matters here: type, list flag, then value, each reached by stepping on from the
    // entry before.
    EXPECT_EQ((++entry).key(), "_gdeIsList_idle_time");
    EXPECT_EQ(*entry, 1);
    EXPECT_EQ((++entry).key(), "idle_time");
    EXPECT_EQ(*entry, GameDataJson::array());
    EXPECT_EQ(dict.at("disable_sector"), GameDataJson::parse("[4]"));

    const game::GDEBuildingData building("building_farm");
    EXPECT_EQ(building.require_doodad_id, nullptr) << "an unconvertible list gives none";
}

TEST_F(GDERecordSchemasTest, PushesShareTheListAndHappenEveryTime) {
    game::GDETutorialData tutorial("tutorial_1");
    tutorial.Set_force_complete();
    ASSERT_TRUE(HasOverride("tutorial_1", "force_complete"));
    GameDataStore::ClearOverride("tutorial_1", "force_complete");
    // The list was not touched since the first push. It is stored again all the same, since
    // pushing does no change test.
    tutorial.Set_force_complete();
    ASSERT_TRUE(HasOverride("tutorial_1", "force_complete")) << "the same elements are pushed again";

    // No push follows this edit. The store holds the same pointer as the record, so the new
    // element is visible there at once and a later record loads 1, 2, 3.
    tutorial.force_complete->push_back(3);
    const auto& stored = std::get<GameDataList>(GameDataStore::FindOverrides("tutorial_1")->at("force_complete"));
    EXPECT_EQ(stored, tutorial.force_complete);
    const game::GDETutorialData later("tutorial_1");
    EXPECT_EQ(*later.force_complete, (std::vector<int>{1, 2, 3}));

    // A pushed null is an override in its own right: it hides the resource's [1, 2], and a new
    // record loads none.
    tutorial.force_complete = nullptr;
    tutorial.Set_force_complete();
    EXPECT_EQ(game::GDETutorialData("tutorial_1").force_complete, nullptr);

    tutorial.Reset_force_complete();
    ASSERT_NE(tutorial.force_complete, nullptr);
    // The 3 appended earlier is absent, so the edit of the shared list did not reach the
    // resource's own data.
    EXPECT_EQ(*tutorial.force_complete, (std::vector<int>{1, 2}));
    EXPECT_FALSE(HasOverride("tutorial_1", "force_complete"));
}

TEST_F(GDERecordSchemasTest, ClonesCopyListsAndLeaveNoneAsNone) {
    const game::GDEBuildingData building("building_farm");
    const auto clone = building.DeepClone();
    ASSERT_NE(clone->open_animal_id, nullptr);
    // A different pointer with equal elements: a deep clone can have its list edited without
    // touching the source.
    EXPECT_NE(clone->open_animal_id, building.open_animal_id);
    EXPECT_EQ(*clone->open_animal_id, (std::vector<int>{1, 2}));
    EXPECT_EQ(clone->basic_upgrade_cost, nullptr);
    EXPECT_EQ(clone->lv_up_cost_mod(), 2.0f);
    EXPECT_TRUE(HasOverride(clone->Key(), "open_animal_id"));
    // Fields without a value to carry over, a none list or a number still at its default, are not
    // written under the clone's key.
    EXPECT_FALSE(HasOverride(clone->Key(), "basic_upgrade_cost"));
    EXPECT_FALSE(HasOverride(clone->Key(), "sector_number"));

    const auto rebuilt = game::GDEBuildingData(clone->Key());
    // The clone's list was stored as a shared pointer, so a record rebuilt from its key gets that
    // very list and not a copy.
    EXPECT_EQ(rebuilt.open_animal_id, clone->open_animal_id);
    EXPECT_EQ(rebuilt.produce_lv_mod(), 1.5f);
}

} // namespace
