/*
 * Checks the conversion of doubles to 32-bit and 64-bit integers with one table for both widths.
 * Fractions are cut toward zero, NaN gives 0, and values out of range give the nearest bound,
 * where a plain C++ cast would be undefined.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "engine/math/TruncateSaturated.h"

namespace {

using engine::TruncateSaturated;

TEST(TruncateSaturated, CutsTowardZeroAndSaturatesAtTheBounds) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr int32_t maxInt = std::numeric_limits<int32_t>::max(), minInt = std::numeric_limits<int32_t>::min();
    constexpr int64_t maxLong = std::numeric_limits<int64_t>::max(), minLong = std::numeric_limits<int64_t>::min();
    // The two widths part at 2147483648.0: it is one past the 32-bit maximum and saturates there,
    // but fits the 64-bit type unchanged. 2147483647.9 reaches the same 32-bit result by
    // truncation alone.
    const struct {
        double value;
        int32_t asInt;
        int64_t asLong;
    } cases[] = {
        {12.9, 12, 12},
        {-12.9, -12, -12},
        {-0.5, 0, 0},
        {std::nan(""), 0, 0},
        {1e300, maxInt, maxLong},
        {-1e300, minInt, minLong},
        {inf, maxInt, maxLong},
        {-inf, minInt, minLong},
        {2147483647.9, maxInt, 2147483647},
        {2147483648.0, maxInt, 2147483648},
        {-2147483648.9, minInt, -2147483648},
        {9223372036854775808.0, maxInt, maxLong}, // 2^63, the first double beyond the long range
        {-9223372036854775808.0, minInt, minLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TruncateSaturated<int32_t>(c.value), c.asInt);
        EXPECT_EQ(TruncateSaturated<int64_t>(c.value), c.asLong);
    }
}

} // namespace
