/*
 * Checks the value of an AnimationCurve with no keys, at and between its keys, beyond both ends,
 * and along a straight line.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"

namespace {

TEST(AnimationCurveTest, EmptyIsZeroAndKeysHoldBeyondTheirEnds) {
    const engine::AnimationCurve empty;
    for (const float t : {-1.0f, 0.0f, 0.5f, 1.0f, 7.0f}) EXPECT_EQ(empty.Evaluate(t), 0.0f);

    engine::AnimationCurve hill;
    // The keys are added out of time order; the one at 0 must still come to the front.
    hill.AddKey(1.0f, 0.0f);
    hill.AddKey(0.0f, 0.0f);
    hill.AddKey(0.5f, 2.0f);
    ASSERT_EQ(hill.Length(), 3u);
    EXPECT_EQ(hill.Keys().front().Time, 0.0f);
    EXPECT_FLOAT_EQ(hill.Evaluate(0.5f), 2.0f);
    EXPECT_FLOAT_EQ(hill.Evaluate(0.25f), 1.0f); // flat tangents: halfway up at half the time
    EXPECT_FLOAT_EQ(hill.Evaluate(-3.0f), 0.0f);
    EXPECT_FLOAT_EQ(hill.Evaluate(3.0f), 0.0f);
}

TEST(AnimationCurveTest, LinearIsAStraightLine) {
    const engine::AnimationCurve line = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f);
    // The line runs from value 1 at time 0 to value 3 at time 1, a slope of 2: at 0.5 it gives 1 +
    // 2 * 0.5 = 2.
    for (const float t : {0.0f, 0.1f, 0.5f, 0.9f, 1.0f}) EXPECT_NEAR(line.Evaluate(t), 1.0f + 2.0f * t, 1e-6f);
}

} // namespace
