/*
 * Checks an amount made of three types (gold, heart, gem), each split into a cash and a no-cash
 * part. Normal stands for the sum of both parts and can be read but not written. The tests cover
 * part access, arithmetic, the choice of the type to display, hashing and JSON, mostly by
 * comparing with amounts built by the Amount helper.
 */
#include <gtest/gtest.h>

#include "core/GameAsset.h"
#include "engine/io/JsonText.h"

namespace {

using game::GameAsset;
using ValueType = GameAsset::GameAssetValueType;

// An amount from its six parts, (cash, no-cash) per type.
GameAsset Amount(double goldCash, double goldNoCash, double heartCash, double heartNoCash, double gemCash,
                 double gemNoCash) {
    // The arguments put cash before no-cash, the reverse of the order in which the JSON text lists
    // the two parts.
    GameAsset asset;
    asset.SetValue(GameAsset::Resource_Gold, goldCash, ValueType::Cash);
    asset.SetValue(GameAsset::Resource_Gold, goldNoCash, ValueType::NoCash);
    asset.SetValue(GameAsset::Resource_Heart, heartCash, ValueType::Cash);
    asset.SetValue(GameAsset::Resource_Heart, heartNoCash, ValueType::NoCash);
    asset.SetValue(GameAsset::Gem, gemCash, ValueType::Cash);
    asset.SetValue(GameAsset::Gem, gemNoCash, ValueType::NoCash);
    return asset;
}

TEST(GameAsset, PartsAndTheirSum) {
    GameAsset asset;
    asset.SetValue(GameAsset::Resource_Heart, 3, ValueType::Cash);
    asset.AddValue(GameAsset::Resource_Heart, 4, ValueType::NoCash);
    // Writes to Normal change nothing, since a sum does not say how to split itself: the total
    // below is still 3 + 4 = 7, not 107 or 200.
    asset.SetValue(GameAsset::Resource_Heart, 100, ValueType::Normal);
    asset.AddValue(GameAsset::Resource_Heart, 100, ValueType::Normal);
    // The type count is one past the last valid type, so this write is ignored; reading type -1
    // gives 0 in the same way.
    asset.SetValue(GameAsset::CurrentGameAssetTypeSize, 9, ValueType::Cash);
    EXPECT_EQ(asset.GetValue(GameAsset::Resource_Heart, ValueType::Cash), 3);
    EXPECT_EQ(asset.GetValue(GameAsset::Resource_Heart, ValueType::NoCash), 4);
    EXPECT_EQ(asset.GetValue(GameAsset::Resource_Heart, ValueType::Normal), 7);
    // A value type outside the enum reads as the sum.
    EXPECT_EQ(asset.GetValue(GameAsset::Resource_Heart, static_cast<ValueType>(7)), 7);
    EXPECT_EQ(asset.GetValue(-1, ValueType::Normal), 0);
    EXPECT_EQ(asset, Amount(0, 0, 3, 4, 0, 0));

    asset.SetAllValueToNoCash();
    // The heart total of 3 + 4 moves to the no-cash part and the cash part becomes 0, so the sum
    // is unchanged.
    EXPECT_EQ(asset, Amount(0, 0, 0, 7, 0, 0));
    asset.Init();
    EXPECT_EQ(asset, GameAsset());
}

TEST(GameAsset, DeepCloneIsIndependent) {
    GameAsset asset = Amount(1, 2, 3, 4, 5, 6);
    GameAsset clone = asset.DeepClone();
    EXPECT_EQ(clone, asset);
    clone.AddValue(GameAsset::Gem, 1, ValueType::Cash);
    EXPECT_EQ(asset.GetValue(GameAsset::Gem, ValueType::Cash), 5);
}

TEST(GameAsset, Operators) {
    const GameAsset a = Amount(1, 2, 3, 4, 5, 6);
    const GameAsset b = Amount(10, 20, 30, 40, 50, 60);
    EXPECT_EQ(a + b, Amount(11, 22, 33, 44, 55, 66));
    EXPECT_EQ(b - a, Amount(9, 18, 27, 36, 45, 54));
    EXPECT_EQ(-a, Amount(-1, -2, -3, -4, -5, -6));
    // Unary plus returns the operand itself, not a copy, which is why the addresses match.
    EXPECT_EQ(&+a, &a);
    EXPECT_EQ(a * 2, Amount(2, 4, 6, 8, 10, 12));
    // The factor may be an int, a float or a double. The fractions used here are exact in binary,
    // so plain equality holds.
    EXPECT_EQ(a * 0.5f, Amount(0.5, 1, 1.5, 2, 2.5, 3));
    EXPECT_EQ(a * 1.5, Amount(1.5, 3, 4.5, 6, 7.5, 9));
    EXPECT_EQ(b / 4.0, Amount(2.5, 5, 7.5, 10, 12.5, 15));
    // Equality is part by part: moving an amount between the parts makes a different amount.
    EXPECT_NE(Amount(1, 2, 0, 0, 0, 0), Amount(2, 1, 0, 0, 0, 0));
    EXPECT_NE(a, Amount(1, 2, 3, 4, 5, 7));
}

// The first type with a sum above zero is chosen, gold before heart; gems are not considered, and
// gold is the answer when neither qualifies. With gold at -5 and heart at 4, heart is chosen and
// the text is that of 4. The text depends on the sum, so gold parts of 1 and 2 read like a single
// 3.
TEST(GameAsset, AssetTypeAndCurrencyTextFollowGoldThenHeart) {
    const struct {
        GameAsset Asset;
        int Type;
        GameAsset SameText; // an amount whose text must match
    } cases[] = {
        {GameAsset(), GameAsset::Resource_Gold, GameAsset()},
        {Amount(0, 0, 0, 0, 9, 9), GameAsset::Resource_Gold, GameAsset()},
        {Amount(1, 2, 7, 0, 0, 0), GameAsset::Resource_Gold, Amount(0, 3, 0, 0, 0, 0)},
        {Amount(0, 0, 3, 4, 0, 0), GameAsset::Resource_Heart, Amount(7, 0, 0, 0, 0, 0)},
        {Amount(-5, 0, 0, 4, 0, 0), GameAsset::Resource_Heart, Amount(4, 0, 0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Asset.GetAssetType(), c.Type);
        EXPECT_EQ(c.Asset.ToCurrencyString(), c.SameText.ToCurrencyString());
    }
    EXPECT_EQ(GameAsset().ToCurrencyString(), "0");
    EXPECT_EQ(Amount(0, 0, 0, 0, 9, 9).ToCurrencyString(), "0");
}

TEST(GameAsset, HashFollowsTheTypeWeightedSum) {
    EXPECT_EQ(Amount(1, 2, 3, 4, 5, 6).GetHashCode(), Amount(1, 2, 3, 4, 5, 6).GetHashCode());
    // Gold weighs 0, and only each type's sum counts.
    EXPECT_EQ(Amount(100, 0, 3, 4, 5, 6).GetHashCode(), Amount(1, 2, 7, 0, 0, 11).GetHashCode());
    // One heart and one gem hash differently, so the two types carry different weights.
    EXPECT_NE(Amount(0, 0, 1, 0, 0, 0).GetHashCode(), Amount(0, 0, 0, 0, 1, 0).GetHashCode());
}

TEST(GameAsset, JsonHasSixNamedNumbersInOrder) {
    const GameAsset asset = Amount(1, 2, 3, 4.5, 0, 1e20);
    // The number in a key is the type, and whole amounts keep ".0" so that they read as floating
    // point. Saved data depends on these names.
    EXPECT_EQ(engine::JsonText::Write(asset.ToJson()),
              "{\n"
              "  \"no_cash:0\": 2.0,\n"
              "  \"cash:0\": 1.0,\n"
              "  \"no_cash:1\": 4.5,\n"
              "  \"cash:1\": 3.0,\n"
              "  \"no_cash:2\": 1e+20,\n"
              "  \"cash:2\": 0.0\n"
              "}");
    const auto read = GameAsset::FromJson(asset.ToJson());
    ASSERT_TRUE(read.Ok()) << read.Error;
    EXPECT_EQ(*read.Value, asset);
}

TEST(GameAsset, JsonReadsMissingPartsAsZeroAndRefusesWrongKinds) {
    // The whole number 8 is accepted for a floating-point part, and the unknown key is ignored
    // even though it holds text.
    const auto partial = GameAsset::FromJson({{"cash:2", 8}, {"no_cash:0", 1.5}, {"other", "x"}});
    ASSERT_TRUE(partial.Ok()) << partial.Error;
    EXPECT_EQ(*partial.Value, Amount(0, 1.5, 0, 0, 8, 0));

    // A missing part is fine, but a part that is present with text or null refuses the entire
    // amount, as does a root that is not an object.
    for (const nlohmann::ordered_json& bad : {nlohmann::ordered_json(nullptr), nlohmann::ordered_json::array(),
                                              nlohmann::ordered_json({{"cash:1", "3"}}),
                                              nlohmann::ordered_json({{"no_cash:2", nullptr}})}) {
        EXPECT_FALSE(GameAsset::FromJson(bad).Ok()) << bad.dump();
    }
}

} // namespace
