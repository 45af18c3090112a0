/*
 * Opens the game data the build ships and checks it through the typed records. The normal settings
 * and the object pool are held to exact values, while the animal, building, quiz and tutorial
 * tables only have to hold something. The records are read from the store that Open fills, so
 * opening comes first and its failure ends the test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/GDEAnimalTypeData.h"
#include "data/GDEBuildingData.h"
#include "data/GDEOXQuizData.h"
#include "data/GDEObjectPoolData.h"
#include "data/GDESettingsData.h"
#include "data/GDETutorialData.h"
#include "engine/system/Application.h"
#include "engine/gamedata/GameDataStore.h"
#include "engine/log/Log.h"
#include "support/LogCapture.h"

namespace {

using engine::GameDataStore;

// The resource the game ships with, read from the build's assets folder.
TEST(GDEShippedData, OpensAndHoldsTheItemsTheGameNeeds) {
    // The capture starts before Open, so a resource that loads but logs a warning on the way still
    // fails.
    testing_support::LogCapture capture;
    ASSERT_TRUE(GameDataStore::Open("gde_data"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error) + capture.Count(engine::LogLevel::Warning), 0u);

    const game::GDESettingsData settings("setting_normal");
    EXPECT_EQ(settings.max_energy(), 5);
    EXPECT_EQ(settings.start_energy(), 5);
    EXPECT_EQ(settings.energy_charge_sec(), 600);
    EXPECT_EQ(settings.ad_charge_energy(), 3);

    const auto pool = GameDataStore::ListRecords<game::GDEObjectPoolData>();
    // Fatal on a mismatch because the next lines index both entries. They also pin the listing
    // order, with op_none first.
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0]->Key(), "op_none");
    EXPECT_EQ(pool[1]->Key(), "op_ScreenTouchEffect");
    EXPECT_EQ(pool[1]->category(), std::optional<std::string>("Effect"));
    EXPECT_EQ(pool[1]->prefab_name(), std::optional<std::string>("ScreenTouchEffect"));
    EXPECT_EQ(pool[1]->pre_load_count(), 5);

    EXPECT_FALSE(GameDataStore::ListRecords<game::GDEAnimalTypeData>().empty());
    EXPECT_FALSE(GameDataStore::ListRecords<game::GDEBuildingData>().empty());
    EXPECT_FALSE(GameDataStore::ListRecords<game::GDEOXQuizData>().empty());
    EXPECT_FALSE(GameDataStore::ListRecords<game::GDETutorialData>().empty());
}

} // namespace
