/*
 * Makes weighted and sign draws from the engine's random numbers, seeds the shuffle's separate
 * generator, and converts points between interface elements, canvases and the screen. The
 * fixed-argument weighted forms copy their arguments into one shared list and leave the draw to
 * the list form. Both conversions go from world to screen and then into the target's local plane.
 */
#include "core/MathUtility.h"

#include <atomic>
#include <chrono>
#include <climits>
#include <stdexcept>

#include "engine/math/Random.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/RectTransformUtility.h"

namespace game {

std::vector<int> MathUtility::_weightCache;

std::uint32_t MathUtility::ShuffleSeed() {
    // The counter keeps two shuffles within one clock tick apart.
    static std::atomic<std::uint32_t> calls{0};
    const auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Both halves of the tick count go in, since the low half alone repeats every 2^32 ticks.
    std::seed_seq seq{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32), calls++};
    std::uint32_t seed = 0;
    seq.generate(&seed, &seed + 1);
    return seed;
}

int MathUtility::RandomWeighted(const std::vector<int>& weights) {
    if (weights.empty()) return -1;
    // The sum is kept wider than int so that it can pass INT_MAX and be caught below, before the
    // narrowing cast.
    long long total = 0;
    for (const int weight : weights) total += weight;
    if (total > INT_MAX) throw std::overflow_error("weights add up beyond the int range");
    // A negative total has no range to draw from: nothing is chosen and no draw is spent. A
    // total of 0 still draws (the engine gives 0) and walks the weights, so weights that cancel
    // out, such as 5 and -5, pick the first whose running sum is above 0.
    if (total < 0) return -1;
    // For weights 2, 0, 3 the total is 5 and r runs from 0 to 4: 0 and 1 give index 0, 2 to 4 give
    // index 2. The running sum must exceed r strictly, or a weight of 0 could be chosen.
    const int r = engine::Random::Range(0, static_cast<int>(total));
    long long running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running > r) return static_cast<int>(i);
    }
    return -1;
}

template <typename... Weights>
int MathUtility::RandomWeightedCached(Weights... weights) {
    // Clearing keeps the capacity, so a call with no more arguments than an earlier one allocates
    // nothing.
    _weightCache.clear();
    (_weightCache.push_back(weights), ...);
    return RandomWeighted(_weightCache);
}

int MathUtility::RandomWeighted(int w1, int w2) { return RandomWeightedCached(w1, w2); }
int MathUtility::RandomWeighted(int w1, int w2, int w3) { return RandomWeightedCached(w1, w2, w3); }
int MathUtility::RandomWeighted(int w1, int w2, int w3, int w4) { return RandomWeightedCached(w1, w2, w3, w4); }
int MathUtility::RandomWeighted(int w1, int w2, int w3, int w4, int w5) {
    return RandomWeightedCached(w1, w2, w3, w4, w5);
}
int MathUtility::RandomWeighted(int w1, int w2, int w3, int w4, int w5, int w6) {
    return RandomWeightedCached(w1, w2, w3, w4, w5, w6);
}
int MathUtility::RandomWeighted(int w1, int w2, int w3, int w4, int w5, int w6, int w7) {
    return RandomWeightedCached(w1, w2, w3, w4, w5, w6, w7);
}

// The upper bound is exclusive: a draw of 0 gives -1 and 1 gives +1.
int MathUtility::RandomSign() { return engine::Random::Range(0, 2) * 2 - 1; }

glm::vec2 MathUtility::PivotOffset(const engine::RectTransform& rectTransform) {
    const engine::Rect rect = rectTransform.GetRect();
    const glm::vec2 pivot = rectTransform.Pivot();
    return {rect.Width * pivot.x + rect.XMin(), rect.Height * pivot.y + rect.YMin()};
}

glm::vec2 MathUtility::ConvertAnchoredPosition(const engine::RectTransform& from, const engine::RectTransform& to,
                                               const engine::Camera* camera) {
    const glm::vec2 screenPoint =
        engine::RectTransformUtility::WorldToScreenPoint(camera, from.Position()) + PivotOffset(from);
    glm::vec2 local(0.0f);
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(to, screenPoint, camera, local);
    // The local point is a step from the target's pivot, so it is added to the present position:
    // (100, 50) with a local point of (20, -10) gives (120, 40).
    return to.AnchoredPosition() + local - PivotOffset(to);
}

glm::vec3 MathUtility::WorldToScreenPosition(const engine::Canvas* canvas, const engine::Camera* from_camera,
                                             const engine::Camera* to_camera, glm::vec3 world_position) {
    if (canvas == nullptr) return glm::vec3(0.0f);
    const glm::vec2 screenPoint = engine::RectTransformUtility::WorldToScreenPoint(from_camera, world_position);
    glm::vec2 local(0.0f);
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas->GetRectTransform(), screenPoint, to_camera,
                                                                     local);
    return glm::vec3(local.x, local.y, 0.0f);
}

} // namespace game
