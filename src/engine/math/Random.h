#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace engine {

// The engine's random ranges. The int range includes its lower bound and excludes its
// upper bound (equal bounds give that bound); the float range includes both.
// Tests can script the int draws to pin an outcome.
class Random {
public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static void Seed(uint32_t seed);

    // While set, Range(int, int) asks this function (lo, hi) instead of drawing.
    using IntSource = std::function<int(int minInclusive, int maxExclusive)>;
    static void SetIntSource(IntSource source);

    static std::mt19937& Generator();
};

} // namespace engine
