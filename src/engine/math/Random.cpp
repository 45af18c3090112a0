/*
 * Serves the random ranges from one shared Mersenne Twister, which is seeded from the clock at
 * first use and can be reseeded. A scripted source, while set, replaces the int draws only.
 */
#include "engine/math/Random.h"

#include <chrono>

namespace engine {

namespace {
Random::IntSource& Source() {
    static Random::IntSource source;
    return source;
}
} // namespace

std::mt19937& Random::Generator() {
    static std::mt19937 generator(
        static_cast<uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return generator;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Asked before the bounds are checked, so a script also sees empty ranges, and its answer is
    // returned as it is.
    if (Source()) return Source()(minInclusive, maxExclusive);
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both its bounds, hence the minus one: Range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int64_t> dist(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
    return static_cast<int>(dist(Generator()));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> dist(minInclusive, maxInclusive);
    return dist(Generator());
}

void Random::Seed(uint32_t seed) { Generator().seed(seed); }

void Random::SetIntSource(IntSource source) { Source() = std::move(source); }

} // namespace engine
