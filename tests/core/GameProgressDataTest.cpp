/*
 * Checks the saved game record: new-game reset, JSON save text, tutorial flags, energy that
 * recharges while the game is closed, and the spending of assets. A fake clock and a fixed time
 * zone make the timestamps exact, and time moves only when a test advances the clock. Recharge and
 * countdown both work from the distance between the clock and LastChargeEnergyTime, so tests place
 * that time relative to Now. Saving takes two steps: ActionForSave stamps the record, then
 * ToJsonText writes it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "core/GameProgressData.h"
#include "engine/system/Application.h"
#include "engine/io/JsonText.h"
#include "support/ScopedTimeZone.h"
#include "support/FakeWallClock.h"

namespace {

using game::GameAsset;
using game::GameProgressData;
using ValueType = GameAsset::GameAssetValueType;

// Holds the zone and the clock for one test, so changes made through them do not carry over to the
// next.
class GameProgressDataTest : public ::testing::Test {
protected:

    engine::DateTime Now() const { return _clock.Now(); }

    // Members are built in declaration order, so the Seoul zone is in force by the time the clock
    // is built.
    testing_support::ScopedTimeZone _zone{testing_support::SEOUL};
    testing_support::FakeWallClock _clock; // 2026-01-01T09:00:00+09:00
};

TEST_F(GameProgressDataTest, ConstructorAndNewGame) {
    GameProgressData data;
    // The constructor leaves Version and Nickname without a value, which is different from the
    // empty nickname that NewGame sets.
    EXPECT_FALSE(data.Version.has_value());
    EXPECT_FALSE(data.Nickname.has_value());
    EXPECT_EQ(data.Energy, 0);
    EXPECT_EQ(data.LastChargeEnergyTime, Now());
    EXPECT_TRUE(data.ToJsonText().ends_with("\"_dictTutorialCompleted\": {}\n}"));

    data.Version = "0.9";
    data.MaxHeight = 40;
    data.SetIsSkipTutorial(true);
    data.SetCompleteTutorial(1, true);
    data.AddGameAsset(GameAsset::Gem, 3, ValueType::Cash);
    // Moves the clock away from the construction time, so the check on LastChargeEnergyTime shows
    // that NewGame stamps it afresh.
    _clock.Advance(90);
    data.NewGame(5);
    EXPECT_EQ(data.Nickname, "");
    // NewGame is not a full reset: the version and the completed tutorials survive, while height,
    // energy, the skip flag and the assets start over.
    EXPECT_EQ(data.Version, "0.9");
    EXPECT_EQ(data.MaxHeight, 0.0);
    EXPECT_EQ(data.Energy, 5);
    EXPECT_EQ(data.LastChargeEnergyTime, Now());
    EXPECT_FALSE(data.IsSkipTutorial());
    EXPECT_TRUE(data.IsCompletedTutorial(1));
    EXPECT_EQ(data.GameAsset(), GameAsset());
}

TEST_F(GameProgressDataTest, SaveTextIsExactAndReadsBackInAnotherZone) {
    engine::Application::SetVersion("1.2.3");
    GameProgressData data;
    data.NewGame(5);
    data.Nickname = "곰돌이";
    data.MaxHeight = 12;
    data.Energy = 4;
    // 300.25 s before 09:00:00 is 08:54:59.75, which shows that fractions of a second are written.
    data.LastChargeEnergyTime = Now().AddSeconds(-300.25);
    data.AddGameAsset(GameAsset::Resource_Gold, 1.5, ValueType::Cash);
    data.AddGameAsset(GameAsset::Gem, 20, ValueType::NoCash);
    // Tutorial 3 is set before 1, and the text below keeps that order instead of sorting the keys.
    data.SetCompleteTutorial(3, false);
    data.SetCompleteTutorial(1, true);
    _clock.Advance(60);
    // Runs after the clock has moved a minute, so the save time is 09:01:00. Without this call the
    // version and save time in the text would not be current.
    data.ActionForSave();

    const std::string text = data.ToJsonText();
    EXPECT_EQ(text,
              "{\n"
              "  \"Version\": \"1.2.3\",\n"
              "  \"Uuid\": null,\n"
              "  \"Nickname\": \"곰돌이\",\n"
              "  \"MaxHeight\": 12.0,\n"
              "  \"Energy\": 4,\n"
              "  \"LastChargeEnergyTime\": \"2026-01-01T08:54:59.75+09:00\",\n"
              "  \"_gameAsset\": {\n"
              "    \"no_cash:0\": 0.0,\n"
              "    \"cash:0\": 1.5,\n"
              "    \"no_cash:1\": 0.0,\n"
              "    \"cash:1\": 0.0,\n"
              "    \"no_cash:2\": 20.0,\n"
              "    \"cash:2\": 0.0\n"
              "  },\n"
              "  \"_lastSaveTime\": \"2026-01-01T09:01:00+09:00\",\n"
              "  \"_isSkipTutorial\": false,\n"
              "  \"_dictTutorialCompleted\": {\n"
              "    \"3\": false,\n"
              "    \"1\": true\n"
              "  }\n"
              "}");

    // The text carries its +09:00 offset, so reading it under another local zone must still give
    // the same instants.
    _zone.Set(testing_support::NEW_YORK);
    const auto read = GameProgressData::FromJsonText(text);
    ASSERT_TRUE(read.Ok()) << read.Error;
    EXPECT_EQ(*read.Value, data);
}

TEST_F(GameProgressDataTest, AbsentMembersKeepConstructorValuesAndUnknownOnesAreIgnored) {
    const auto read = GameProgressData::FromJsonText(
        "{\"Nickname\": \"Mo\", \"Extra\": [1, {\"x\": null}], \"_gameAsset\": {\"cash:1\": 4}}");
    ASSERT_TRUE(read.Ok()) << read.Error;
    // The fake clock stands still between the read and this line, so both records get the same
    // construction time and can be compared whole.
    GameProgressData expected;
    expected.Nickname = "Mo";
    // A partial asset amount reads its missing parts as 0 rather than losing the whole record.
    expected.GameAsset().SetValue(GameAsset::Resource_Heart, 4, ValueType::Cash);
    EXPECT_EQ(*read.Value, expected);
    EXPECT_EQ(read.Value->Energy, 0);
    EXPECT_EQ(read.Value->LastChargeEnergyTime, Now());
}

TEST_F(GameProgressDataTest, UnreadableTextsFailWithAMessage) {
    // A wrong kind in one member fails the whole read instead of falling back to a default. Whole
    // numbers must fit an int, which 99999999999 does not, and tutorial keys must be complete
    // integers, so "1.5" and an empty key are refused. The last two entries are a text cut off
    // before its closing brace and a byte pair that is not valid UTF-8.
    const std::string cases[] = {
        "",
        "null",
        "[]",
        "5",
        "\"save\"",
        "{\"Energy\": \"5\"}",
        "{\"Energy\": 5.5}",
        "{\"Energy\": 1e999}",
        "{\"Energy\": 99999999999}",
        "{\"MaxHeight\": null}",
        "{\"Nickname\": 3}",
        "{\"LastChargeEnergyTime\": \"yesterday\"}",
        "{\"_lastSaveTime\": 0}",
        "{\"_isSkipTutorial\": \"false\"}",
        "{\"_gameAsset\": null}",
        "{\"_gameAsset\": [0, 0, 0, 0, 0, 0]}",
        "{\"_gameAsset\": {\"cash:0\": \"1\"}}",
        "{\"_dictTutorialCompleted\": []}",
        "{\"_dictTutorialCompleted\": {\"one\": true}}",
        "{\"_dictTutorialCompleted\": {\"1.5\": true}}",
        "{\"_dictTutorialCompleted\": {\"99999999999\": true}}",
        "{\"_dictTutorialCompleted\": {\"\": true}}",
        "{\"_dictTutorialCompleted\": {\"1\": 1}}",
        "{\"Version\": \"1.0\", \"Energy\": 3",
        "{\"Nickname\": \"\xc0\xaf\"}",
    };
    for (const auto& text : cases) {
        const auto read = GameProgressData::FromJsonText(text);
        EXPECT_FALSE(read.Ok()) << text;
        EXPECT_FALSE(read.Error.empty()) << text;
    }
}

TEST_F(GameProgressDataTest, TutorialKeysReadAsIntsInFileOrder) {
    // A negative key is a valid integer. A key that is not in the text, such as 1, reads as not
    // completed.
    const auto read = GameProgressData::FromJsonText("{\"_dictTutorialCompleted\": {\"7\": true, \"-2\": false}}");
    ASSERT_TRUE(read.Ok()) << read.Error;
    EXPECT_TRUE(read.Value->IsCompletedTutorial(7));
    EXPECT_FALSE(read.Value->IsCompletedTutorial(-2));
    EXPECT_FALSE(read.Value->IsCompletedTutorial(1));
    EXPECT_TRUE(read.Value->ToJsonText().ends_with("{\n    \"7\": true,\n    \"-2\": false\n  }\n}"));
}

TEST_F(GameProgressDataTest, TutorialFlagsKeepTheirFirstPosition) {
    GameProgressData data;
    data.SetCompleteTutorial(2, true);
    data.SetCompleteTutorial(1, true);
    data.SetCompleteTutorial(2, false);
    EXPECT_FALSE(data.IsCompletedTutorial(2));
    // Changing flag 2 updates its entry in place, so it stays ahead of 1 and the save text does
    // not reorder.
    EXPECT_TRUE(data.ToJsonText().ends_with("{\n    \"2\": false,\n    \"1\": true\n  }\n}"));

    data.SetIsSkipTutorial(true);
    data.InitTutorial();
    // InitTutorial clears the skip flag as well.
    EXPECT_FALSE(data.IsSkipTutorial());
}

TEST_F(GameProgressDataTest, ActionForSaveStampsVersionAndSaveTime) {
    engine::Application::SetVersion("2.0.1");
    GameProgressData data;
    _clock.Advance(3600);
    data.ActionForSave();
    EXPECT_EQ(data.Version, "2.0.1");
    // The clock started at 09:00 and moved 3600 s, so the stamp is taken when ActionForSave runs
    // and not at construction.
    EXPECT_NE(data.ToJsonText().find("\"_lastSaveTime\": \"2026-01-01T10:00:00+09:00\""), std::string::npos);
}

TEST_F(GameProgressDataTest, NonFiniteHeightIsNotWritten) {
    GameProgressData data;
    data.MaxHeight = std::nan("");
    // JSON has no form for NaN, so writing throws rather than producing a text that could not be
    // read back.
    EXPECT_THROW(data.ToJsonText(), engine::JsonTextError);
}

TEST_F(GameProgressDataTest, OfflineRecharge) {
    // Elapsed time is cut to whole seconds and divided by the period: the quotient is added to the
    // energy, and the remainder stays as time already spent on the next point. For 1500 s at 600 s
    // that is 2 points and 300 s. Under one whole period nothing changes, not even an excess of 9
    // over a maximum of 5; with a whole period the result is cut to the maximum. In the last case
    // 2147483647 s leaves a remainder of 247.
    const struct {
        const char* Name;
        int Period;
        int MaxEnergy;
        int Energy;
        double Elapsed; // seconds since LastChargeEnergyTime
        bool Changed;
        int EnergyAfter;
        double ElapsedAfter; // seconds since the new LastChargeEnergyTime
    } cases[] = {
        {"two periods and a half", 600, 5, 1, 1500, true, 3, 300},
        {"capped at the maximum", 600, 2, 1, 1500, true, 2, 300},
        {"fraction of a second dropped", 600, 5, 1, 1500.7, true, 3, 300},
        {"less than a period", 600, 5, 1, 599.9, false, 1, 599.9},
        {"above the maximum is cut", 600, 5, 9, 600, true, 5, 0},
        {"above the maximum, no period", 600, 5, 9, 10, false, 9, 10},
        {"stored time ahead by less than a period", 600, 5, 1, -599, false, 1, -599},
        // A clock set back takes a point for each whole period, with no floor.
        {"clock set back one period", 600, 5, 1, -600, true, 0, 0},
        {"clock set back two periods and a half", 600, 5, 3, -1500, true, 1, -300},
        {"clock set back below zero", 600, 5, 1, -3000, true, -4, 0},
        {"clock set back far", 600, 5, 0, -1800.5, true, -3, 0},
        {"the count stops at the bottom of an int", 600, 5, INT_MIN + 1, -1200, true, INT_MIN, 0},
        {"no period", 0, 5, 1, 1000, false, 1, 1000},
        // Beyond an int of seconds the elapsed time saturates at 2^31 - 1 s.
        {"centuries away", 600, 5, 1, 1e10, true, 5, 247},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        GameProgressData data;
        data.Energy = c.Energy;
        // The sign is turned because Elapsed counts backwards from now; a negative value puts the
        // stored time in the future, as after a clock set back.
        data.LastChargeEnergyTime = Now().AddSeconds(-c.Elapsed);
        EXPECT_EQ(data.ApplyOfflineRecharge(c.Period, c.MaxEnergy), c.Changed);
        EXPECT_EQ(data.Energy, c.EnergyAfter);
        // The remainder is checked through the record's own getter, with a tolerance because it is
        // a floating-point difference of times.
        EXPECT_NEAR(data.GetLastChargeEnergyTimePassSeconds(), c.ElapsedAfter, 1e-6);
    }
}

TEST_F(GameProgressDataTest, RechargeOfTwoAndAHalfPeriodsLeavesFiveMinutes) {
    GameProgressData data;
    data.LastChargeEnergyTime = Now().AddSeconds(-1500);
    ASSERT_TRUE(data.ApplyOfflineRecharge(600, 5));
    EXPECT_EQ(data.LastChargeEnergyTime, Now().AddSeconds(-300));
    // 300 s of the 600 s period have passed, so 300 s remain.
    EXPECT_EQ(data.RemainChargeTimeString(600), "05:00");
}

TEST_F(GameProgressDataTest, ClockSetBackTwoPeriodsAndAHalfTakesTwoPointsAndLeavesFifteenMinutes) {
    GameProgressData data;
    data.Energy = 5;
    data.LastChargeEnergyTime = Now().AddSeconds(1500);
    ASSERT_TRUE(data.ApplyOfflineRecharge(600, 5));
    // -1500 s divided by 600 s is cut toward zero to -2, so the energy goes from 5 to 3 and the
    // stored time stays 300 s ahead.
    EXPECT_EQ(data.Energy, 3);
    EXPECT_EQ(data.LastChargeEnergyTime, Now().AddSeconds(300));
    // A stored time in the future adds to the wait: 600 + 300 = 900 s, longer than a full period.
    EXPECT_EQ(data.RemainChargeTimeString(600), "15:00");
}

TEST_F(GameProgressDataTest, Countdown) {
    // The text is the period minus the elapsed whole seconds, as minutes and seconds. Zero gives
    // "00:00" and a negative rest gives an empty text. 59.9 s counts as 59, so 541 s remain, which
    // is 09:01; -0.5 s counts as 0. Minutes do not roll over into hours, hence "100:00".
    const struct {
        int Period;
        double Elapsed;
        const char* Text;
    } cases[] = {
        {0, 0, "00:00"},
        {0, 1, ""},
        {600, 600, "00:00"},
        {600, 601, ""},
        {600, 59.9, "09:01"},
        {600, -0.5, "10:00"},
        {600, -300, "15:00"},
        {6000, 0, "100:00"},
        {600, -1e10, "35791404:08"},
        {600, 1e10, ""},
    };
    for (const auto& c : cases) {
        GameProgressData data;
        data.LastChargeEnergyTime = Now().AddSeconds(-c.Elapsed);
        EXPECT_EQ(data.RemainChargeTimeString(c.Period), c.Text) << c.Period << " s period, " << c.Elapsed << " s";
    }
}

TEST_F(GameProgressDataTest, UseGameAssetTakesCashFirst) {
    // Cash is used up before no-cash is touched: using 5 from 3 and 4 takes 3 cash and then 2
    // no-cash. If both together are too small, they stop at 0 and do not go negative, and a
    // negative use changes nothing.
    const struct {
        double Cash;
        double NoCash;
        double Use;
        double CashAfter;
        double NoCashAfter;
    } cases[] = {
        {3, 4, 5, 0, 2},
        {3, 1, 5, 0, 0},
        {3, 4, 2, 1, 4},
        {3, 4, 3, 0, 4},
        {3, 4, -1, 3, 4},
    };
    for (const auto& c : cases) {
        GameProgressData data;
        data.AddGameAsset(GameAsset::Resource_Heart, c.Cash, ValueType::Cash);
        data.AddGameAsset(GameAsset::Resource_Heart, c.NoCash, ValueType::NoCash);
        data.UseGameAsset(GameAsset::Resource_Heart, c.Use);
        EXPECT_EQ(data.GameAsset().GetValue(GameAsset::Resource_Heart, ValueType::Cash), c.CashAfter) << c.Use;
        EXPECT_EQ(data.GameAsset().GetValue(GameAsset::Resource_Heart, ValueType::NoCash), c.NoCashAfter) << c.Use;
    }
}

TEST_F(GameProgressDataTest, AddGameAsset) {
    GameProgressData data;
    data.AddGameAsset(GameAsset::Resource_Gold, 5, ValueType::NoCash);
    data.AddGameAsset(GameAsset::Resource_Gold, 2, ValueType::Cash);
    // Adding to Normal has no effect, because it names neither part.
    data.AddGameAsset(GameAsset::Resource_Gold, 9, ValueType::Normal);
    // The NoCash argument does not choose what is spent: the 2 cash go first and then 1 of the 5
    // no-cash, leaving 0 and 4.
    data.AddGameAsset(GameAsset::Resource_Gold, -3, ValueType::NoCash); // spends, cash first
    EXPECT_EQ(data.GameAsset().GetValue(GameAsset::Resource_Gold, ValueType::Cash), 0);
    EXPECT_EQ(data.GameAsset().GetValue(GameAsset::Resource_Gold, ValueType::NoCash), 4);

    // A negative part stops the whole addition at its type; zero parts are skipped.
    GameAsset gift;
    gift.SetValue(GameAsset::Resource_Gold, 1, ValueType::Cash);
    gift.SetValue(GameAsset::Resource_Heart, -1, ValueType::Cash);
    gift.SetValue(GameAsset::Gem, 7, ValueType::Cash);
    data.AddGameAsset(gift, ValueType::Cash);
    // Gold comes before the negative heart part and is already added by then; it is not rolled
    // back, while the gems after it are not reached.
    EXPECT_EQ(data.GameAsset().GetValue(GameAsset::Resource_Gold, ValueType::Cash), 1);
    EXPECT_EQ(data.GameAsset().GetValue(GameAsset::Gem, ValueType::Normal), 0);

    gift.SetValue(GameAsset::Resource_Heart, 0, ValueType::Cash);
    data.AddGameAsset(gift, ValueType::Cash);
    // With the heart part at zero the addition runs to the end, so gold rises from 1 to 2 and the
    // gems arrive.
    EXPECT_EQ(data.GameAsset().GetValue(GameAsset::Resource_Gold, ValueType::Cash), 2);
    EXPECT_EQ(data.GameAsset().GetValue(GameAsset::Gem, ValueType::Cash), 7);

    // Clears both parts of the one type and leaves the others as they are.
    data.InitGameAsset(GameAsset::Resource_Gold);
    EXPECT_EQ(data.GameAsset().GetValue(GameAsset::Resource_Gold, ValueType::Normal), 0);
    EXPECT_EQ(data.GameAsset().GetValue(GameAsset::Gem, ValueType::Normal), 7);
}

TEST_F(GameProgressDataTest, UseAndCanUseWholeAmounts) {
    GameProgressData data;
    data.AddGameAsset(GameAsset::Resource_Gold, 10, ValueType::NoCash);
    data.AddGameAsset(GameAsset::Gem, 2, ValueType::Cash);
    data.AddGameAsset(GameAsset::Gem, 1, ValueType::NoCash);

    // The price asks for 4 + 2 = 6 gold and 3 gems, split differently from what is held: the gold
    // held is entirely no-cash.
    GameAsset price;
    price.SetValue(GameAsset::Resource_Gold, 4, ValueType::Cash);
    price.SetValue(GameAsset::Resource_Gold, 2, ValueType::NoCash);
    price.SetValue(GameAsset::Gem, 3, ValueType::NoCash);
    // Affordability compares sums per type, so 10 gold covers 6 and 2 + 1 gems cover 3 whatever
    // the split. An exact match is enough, while 3.5 gems are refused.
    EXPECT_TRUE(data.IsCanUseGameAsset(price));
    EXPECT_TRUE(data.IsCanUseGameAsset(GameAsset::Gem, 3));
    EXPECT_FALSE(data.IsCanUseGameAsset(GameAsset::Gem, 3.5));

    // Spending also goes by each type's sum, cash first: 10 - 6 leaves 4 gold, and the 3 gems come
    // from 2 cash and 1 no-cash.
    data.UseGameAsset(price);
    EXPECT_EQ(data.GameAsset().GetValue(GameAsset::Resource_Gold, ValueType::NoCash), 4);
    EXPECT_EQ(data.GameAsset().GetValue(GameAsset::Gem, ValueType::Normal), 0);
    // The same price is now out of reach, with 4 gold against 6 and no gems against 3.
    EXPECT_FALSE(data.IsCanUseGameAsset(price));
}

} // namespace
