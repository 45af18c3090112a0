/*
 * Pins the numeric rules of the stacking game: crane and fall speeds, landing poses and sounds,
 * view and background movement, screen layout and energy recharge. The tests pass plain numbers to
 * static functions of StackRules and build no scene of their own. Where one result feeds the next
 * call, as with the landing sound index, the test carries that state itself. Many inputs sit on a
 * limit or just beside it, so a change from "at" to "past" a threshold shows up.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/StackRules.h"

namespace {

using game::LandingPose;
using game::StackRules;

// The expected times fit 50 / (50 + height) with a floor of 0.3 s. At 116 m that is 50 / 166 =
// 0.3012, still above the floor; 117 m would give 0.2994 and is held at 0.3.
TEST(StackRules, CraneCrossesItsSpanInOneSecondAtZeroAndFasterWithHeight) {
    struct Case {
        double Height;
        float CrossingSeconds;
    };
    for (const Case c : {Case{0, 1.0f}, Case{50, 0.5f}, Case{116.0, 50.0f / 166.0f}, Case{117, 0.3f}, Case{1000, 0.3f}}) {
        // The span is deliberately not centred on zero: from -2 to 3 it is 5 wide, so 5 / speed is
        // the crossing time.
        const float speed = StackRules::CraneMoveSpeed(-2.0f, 3.0f, c.Height);
        EXPECT_NEAR(5.0f / speed, c.CrossingSeconds, 1e-5f) << "at " << c.Height << " m";
    }
}

TEST(StackRules, FallSpeedCurve) {
    EXPECT_NEAR(StackRules::AnimalFallSpeed(0), 9.514f, 0.001f);
    EXPECT_NEAR(StackRules::AnimalFallSpeed(50), 19.03f, 0.01f);
    // The samples lie on a line rising by about 0.19 per metre, which meets the cap of 33.3 at 125
    // m.
    EXPECT_NEAR(StackRules::AnimalFallSpeed(125), 33.3f, 1e-4f);
    EXPECT_FLOAT_EQ(StackRules::AnimalFallSpeed(400), 33.3f);
    // One metre earlier the cap must not have been reached yet.
    EXPECT_LT(StackRules::AnimalFallSpeed(124), 33.3f);
}

TEST(StackRules, PoseThresholdsAreStrict) {
    struct Case {
        float Offset;
        LandingPose Pose;
        const char* Trigger;
    };
    // An offset of 0.4 on either side still counts as Center; only beyond it does the pose change.
    // Positive offsets give Left and negative ones Right.
    for (const Case c : {Case{0.0f, LandingPose::Center, "Stand_Center"}, Case{0.4f, LandingPose::Center, "Stand_Center"},
                         Case{-0.4f, LandingPose::Center, "Stand_Center"}, Case{0.41f, LandingPose::Left, "Stand_Left"},
                         Case{-0.41f, LandingPose::Right, "Stand_Right"}, Case{1.2f, LandingPose::Left, "Stand_Left"}}) {
        EXPECT_EQ(StackRules::PoseForOffset(c.Offset), c.Pose) << c.Offset;
        EXPECT_STREQ(StackRules::PoseTrigger(StackRules::PoseForOffset(c.Offset)), c.Trigger);
    }
    // An offset worked out from positions as the landing does: 0.6 over a width of 1.5.
    EXPECT_EQ(StackRules::PoseForOffset((0.6f - 0.0f) / 1.5f), LandingPose::Center);
}

TEST(StackRules, LandingSoundsRiseToSevenAndStay) {
    std::vector<std::string> names;
    int index = 1;
    // Ten rounds run past the seventh sound, so the last three names show that the index stays at
    // 7 instead of wrapping or growing.
    for (int i = 0; i < 10; ++i) {
        names.push_back(StackRules::LandingSoundName(index));
        index = StackRules::NextLandingSoundIndex(index);
    }
    const std::vector<std::string> expected = {
        "SFX_Animal_Landing1", "SFX_Animal_Landing2", "SFX_Animal_Landing3", "SFX_Animal_Landing4",
        "SFX_Animal_Landing5", "SFX_Animal_Landing6", "SFX_Animal_Landing7", "SFX_Animal_Landing7",
        "SFX_Animal_Landing7", "SFX_Animal_Landing7"};
    EXPECT_EQ(names, expected);
}

TEST(StackRules, ViewStepsFromThirtyPercentOfTheScreenIncluded) {
    // 288 / 960 and 384 / 1280 are both exactly 0.3, and the limit itself must count although 0.3
    // has no exact float form.
    EXPECT_TRUE(StackRules::RaisesViewTarget(288.0f, 960.0f));
    EXPECT_TRUE(StackRules::RaisesViewTarget(384.0f, 1280.0f));
    EXPECT_FALSE(StackRules::RaisesViewTarget(287.9f, 960.0f));
    EXPECT_TRUE(StackRules::RaisesViewTarget(900.0f, 960.0f));
}

TEST(StackRules, BackgroundSequence) {
    using Ids = std::array<int, 3>;
    // Each row holds the three ids for one order. Ids 1, 2 and 3 repeat first, so 3 is followed by
    // 1 in rows 2 and 3; from order 4 the first id climbs by one per order until 10, where it
    // stays.
    const std::array<Ids, 15> expected = {Ids{0, 1, 2}, {1, 2, 3}, {2, 3, 1}, {3, 1, 2},  {1, 2, 3},
                                          {2, 3, 4},    {3, 4, 5}, {4, 5, 6}, {5, 6, 7},  {6, 7, 8},
                                          {7, 8, 9},    {8, 9, 10}, {9, 10, 10}, {10, 10, 10}, {10, 10, 10}};
    for (int k = 0; k < static_cast<int>(expected.size()); ++k)
        EXPECT_EQ(StackRules::BackgroundIds(k), expected[k]) << "order " << k;
    // An order far beyond the table must still give ids that exist.
    EXPECT_EQ(StackRules::BackgroundIds(500), (Ids{10, 10, 10}));
}

TEST(StackRules, PlayColumnNarrowsOnlyScreensWiderThanNineBySixteen) {
    // 720 / 1280 is exactly 9 / 16, which is not wider than the limit, so the column keeps the
    // full width.
    const auto exact = StackRules::CalculatePlayColumn(720.0f, 1280.0f);
    EXPECT_FALSE(exact.Narrowed);
    EXPECT_EQ(exact.Left, 0.0f);
    EXPECT_EQ(exact.Right, 720.0f);

    const auto tall = StackRules::CalculatePlayColumn(540.0f, 1170.0f);
    EXPECT_FALSE(tall.Narrowed);
    EXPECT_EQ(tall.Right, 540.0f);

    // A height of 768 allows a width of 768 x 9 / 16 = 432. The remaining 592 is split evenly, so
    // the column runs from 296 to 728.
    const auto wide = StackRules::CalculatePlayColumn(1024.0f, 768.0f);
    EXPECT_TRUE(wide.Narrowed);
    EXPECT_FLOAT_EQ(wide.Left, (1024.0f - 432.0f) * 0.5f);
    EXPECT_FLOAT_EQ(wide.Right, 1024.0f - (1024.0f - 432.0f) * 0.5f);
    EXPECT_FLOAT_EQ(wide.Right - wide.Left, 432.0f);

    EXPECT_FLOAT_EQ(StackRules::WideScreenAnimalScale(3.0f, 1.25f), 0.8f);
}

TEST(StackRules, CraneJumpsIntoTheMiddleEightyPercent) {
    // The last argument works as thousandths of the span: -3 + 6 x 0.1 = -2.4, and 900 gives 2.4.
    EXPECT_FLOAT_EQ(StackRules::CraneJumpX(-3.0f, 3.0f, 100), -2.4f);
    EXPECT_FLOAT_EQ(StackRules::CraneJumpX(-3.0f, 3.0f, 900), 2.4f);
    EXPECT_FLOAT_EQ(StackRules::CraneJumpX(-3.0f, 3.0f, 500), 0.0f);
}

TEST(StackRules, GlideSnapsCloseToTheTargetAndNeverOvershoots) {
    // Gliding alone would close only a thirtieth of the gap in this frame; the snap returns the
    // target itself, hence the exact comparison.
    EXPECT_EQ(StackRules::GlideViewHeight(0.9995f, 1.0f, 2.0f, 1.0f / 60.0f), 1.0f);
    EXPECT_EQ(StackRules::GlideViewHeight(0.0005f, 0.0f, 2.0f, 1.0f / 60.0f), 0.0f);
    // Each frame covers the gap times factor times frame time: 6 x 2 x 0.1 = 1.2 upwards, and 10 -
    // 1.2 = 8.8 downwards.
    EXPECT_FLOAT_EQ(StackRules::GlideViewHeight(0.0f, 6.0f, 2.0f, 0.1f), 1.2f);
    EXPECT_FLOAT_EQ(StackRules::GlideViewHeight(10.0f, 4.0f, 2.0f, 0.1f), 8.8f);
    // A long frame with the game-over factor: 10 x 0.2 s would carry the view past the target.
    EXPECT_EQ(StackRules::GlideViewHeight(20.0f, 0.0f, 10.0f, 0.2f), 0.0f);
    // The same limit holds upwards: 10 / 3 of the gap would end at 10 instead of 3.
    EXPECT_EQ(StackRules::GlideViewHeight(0.0f, 3.0f, 10.0f, 1.0f / 3.0f), 3.0f);
}

TEST(StackRules, StripStepsOnlyPastAWholeStep) {
    constexpr float HALF = 6.4f, STEP = 8.0f;
    auto at = [](float h) { return StackRules::PlaceStrip(h, HALF, STEP); };
    EXPECT_EQ(at(0.0f).Order, 0);
    EXPECT_FLOAT_EQ(at(0.0f).Y, -HALF);
    EXPECT_EQ(at(STEP).Order, 0) << "exactly one step takes none";
    EXPECT_FLOAT_EQ(at(STEP).Y, -STEP - HALF);
    // Just past a step the order goes up by one and the strip moves back by 8, so Y returns from
    // -14.4 to about -6.41.
    EXPECT_EQ(at(STEP + 0.01f).Order, 1);
    EXPECT_NEAR(at(STEP + 0.01f).Y, -HALF - 0.01f, 1e-4f);
    EXPECT_EQ(at(5.5f * STEP).Order, 5);
    for (float h : {0.0f, 3.0f, 8.0f, 17.0f, 100.0f}) {
        const float y = at(h).Y;
        EXPECT_GE(y, -STEP - HALF) << h;
        EXPECT_LE(y, -HALF) << h;
    }
}

// No number of zero or negative steps can use up the height, so the order stays 0 and the whole
// height goes into Y: -50 - 6.4 = -56.4.
TEST(StackRules, StripWithoutAStepHeightTakesNoStepsInsteadOfHanging) {
    EXPECT_EQ(StackRules::PlaceStrip(50.0f, 6.4f, 0.0f).Order, 0);
    EXPECT_FLOAT_EQ(StackRules::PlaceStrip(50.0f, 6.4f, 0.0f).Y, -56.4f);
    EXPECT_EQ(StackRules::PlaceStrip(50.0f, 6.4f, -3.0f).Order, 0);
}

TEST(StackRules, LayersWrapByWholePeriods) {
    EXPECT_FLOAT_EQ(StackRules::WrapLayer(12.8f, 12.8f, 30.0f), 12.8f);
    // 31 below the start is more than one period of 30, so 30 is added back. Exactly one period
    // below, as in the next check, stays where it is.
    EXPECT_FLOAT_EQ(StackRules::WrapLayer(12.8f - 31.0f, 12.8f, 30.0f), 11.8f);
    EXPECT_FLOAT_EQ(StackRules::WrapLayer(-17.2f, 12.8f, 30.0f), -17.2f);
    // 95 below takes four periods of 20 and leaves 15.
    EXPECT_NEAR(StackRules::WrapLayer(12.8f - 95.0f, 12.8f, 20.0f), 12.8f - 15.0f, 1e-4f);
}

TEST(StackRules, EnergyRechargeIsDueAtExactlyOnePeriodBelowTheMaximum) {
    EXPECT_TRUE(StackRules::IsEnergyRechargeDue(2, 5, 600.0, 600.0));
    EXPECT_FALSE(StackRules::IsEnergyRechargeDue(2, 5, 599.999, 600.0));
    // Ten periods have passed here, yet nothing is due at the maximum or above it.
    EXPECT_FALSE(StackRules::IsEnergyRechargeDue(5, 5, 6000.0, 600.0));
    EXPECT_FALSE(StackRules::IsEnergyRechargeDue(7, 5, 6000.0, 600.0));
}

} // namespace
