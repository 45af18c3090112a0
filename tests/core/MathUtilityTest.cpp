#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "core/MathUtility.h"
#include "engine/core/Random.h"

namespace {

using game::MathUtility;

TEST(MathUtility, RandomWeightedPicksTheFirstRunningSumAboveTheDraw) {
    const struct {
        std::vector<int> weights;
        int draw, index, draws;
    } cases[] = {
        {{1, 3}, 0, 0, 1}, {{1, 3}, 1, 1, 1},    {{1, 3}, 3, 1, 1},    {{0, 5}, 0, 1, 1},
        {{0, 5}, 4, 1, 1}, {{2, 0, 3}, 1, 0, 1}, {{2, 0, 3}, 2, 2, 1}, {{0, 0}, 0, -1, 0},
        {{}, 0, -1, 0},    {{7}, 6, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.weights) + " with draw " + std::to_string(c.draw));
        const int total = std::accumulate(c.weights.begin(), c.weights.end(), 0);
        engine::ScopedRandomInts script([&](int lo, int hi) {
            EXPECT_EQ(lo, 0);
            EXPECT_EQ(hi, total);
            return c.draw;
        });
        EXPECT_EQ(MathUtility::RandomWeighted(c.weights), c.index);
        EXPECT_EQ(script.Draws(), c.draws);
    }
}

TEST(MathUtility, FixedCountFormsWeighTheirArgumentsInOrder) {
    // The highest draw picks the last weight; a cache left over from a longer call would not.
    engine::ScopedRandomInts highest([](int, int hi) { return hi - 1; });
    EXPECT_EQ(MathUtility::RandomWeighted(1, 1, 1, 1, 1, 1, 1), 6);
    EXPECT_EQ(MathUtility::RandomWeighted(1, 1), 1);
    EXPECT_EQ(MathUtility::RandomWeighted(1, 1, 1), 2);
    EXPECT_EQ(MathUtility::RandomWeighted(1, 1, 1, 1), 3);
    EXPECT_EQ(MathUtility::RandomWeighted(1, 1, 1, 1, 1), 4);
    EXPECT_EQ(MathUtility::RandomWeighted(1, 1, 1, 1, 1, 1), 5);
    EXPECT_EQ(MathUtility::RandomWeighted(5, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(MathUtility::RandomWeighted(0, 0, 0, 0, 0, 0, 0), -1);
}

TEST(MathUtility, RandomWeightedRefusesWeightsBeyondTheIntRange) {
    EXPECT_THROW(MathUtility::RandomWeighted(std::vector<int>{INT32_MAX, 1}), std::overflow_error);
}

TEST(MathUtility, RandomSignMapsTheTwoDrawsToMinusAndPlusOne) {
    for (const auto& [draw, sign] : {std::pair{0, -1}, std::pair{1, 1}}) {
        engine::ScopedRandomInts script([draw = draw](int lo, int hi) {
            EXPECT_EQ(lo, 0);
            EXPECT_EQ(hi, 2);
            return draw;
        });
        EXPECT_EQ(MathUtility::RandomSign(), sign);
    }
}

TEST(MathUtility, ShuffleReordersWithoutLosingElements) {
    std::vector<int> empty;
    MathUtility::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<std::string> one{"cat"};
    MathUtility::Shuffle(one);
    EXPECT_EQ(one, std::vector<std::string>{"cat"});

    std::vector<int> ordered(10);
    std::iota(ordered.begin(), ordered.end(), 0);
    std::vector<bool> firstSeenAt(10, false);
    bool changed = false;
    for (int round = 0; round < 200; ++round) {
        std::vector<int> list = ordered;
        MathUtility::Shuffle(list);
        EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), ordered.begin()));
        changed |= list != ordered;
        firstSeenAt[static_cast<size_t>(list.front())] = true;
    }
    EXPECT_TRUE(changed);
    // Every element reaches the front, so the front is not stuck outside the swaps.
    EXPECT_EQ(std::count(firstSeenAt.begin(), firstSeenAt.end(), true), 10);
}

TEST(MathUtility, ShuffleDoesNotDrawFromTheEngine) {
    engine::ScopedRandomInts script([](int lo, int) { return lo; });
    std::vector<int> list{1, 2, 3, 4};
    MathUtility::Shuffle(list);
    EXPECT_EQ(script.Draws(), 0);
}

} // namespace
