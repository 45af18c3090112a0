/*
 * Checks integer draws in two ways: over many draws from the seeded generator, and with a scripted
 * function that answers in its place for one scope.
 */
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "support/ScopedRandomInts.h"

namespace {

TEST(Random, IntRangeExcludesUpperBoundAndEqualBoundsGiveTheBound) {
    engine::Random::Seed(7);
    for (int i = 0; i < 500; ++i) {
        const int v = engine::Random::Range(2, 5);
        EXPECT_GE(v, 2);
        EXPECT_LT(v, 5);
    }
    EXPECT_EQ(engine::Random::Range(-3, -3), -3);
}

TEST(Random, ScriptedDrawsAreCountedAndRestored) {
    {
        testing_support::ScopedRandomInts script([](int lo, int) { return lo; });
        EXPECT_EQ(engine::Random::Range(4, 100), 4);
        EXPECT_EQ(engine::Random::Range(9, 100), 9);
        EXPECT_EQ(script.Draws(), 2);
    }
    // The script's scope has ended here; fifty more draws that all gave 4 would mean its function
    // still answers.
    engine::Random::Seed(1);
    bool sawOther = false;
    for (int i = 0; i < 50; ++i) sawOther |= engine::Random::Range(4, 100) != 4;
    EXPECT_TRUE(sawOther);
}

} // namespace
