#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Camera;
class Canvas;
class RectTransform;
} // namespace engine

namespace game {

// Conversions between interface rectangles, canvases and cameras; weighted choices, random
// signs and shuffling.
class MathUtility {
public:
    MathUtility() = delete;

    // Reorders the list uniformly at random (Fisher-Yates from the back). Each call makes its
    // own generator seeded from the clock, apart from the engine's random ranges, so shuffles
    // neither consume nor follow the engine's draws.
    template <typename T>
    static void Shuffle(std::vector<T>& list);

    // Index of a weight chosen with chance proportional to it, from 0; -1 for an empty list or
    // when no weight is positive. Weights are expected to be 0 or more.
    // Throws std::overflow_error when the weights add up beyond the int range.
    static int RandomWeighted(const std::vector<int>& weights);
    // The same over the arguments in order. These forms share one list and are not reentrant.
    static int RandomWeighted(int w1, int w2);
    static int RandomWeighted(int w1, int w2, int w3);
    static int RandomWeighted(int w1, int w2, int w3, int w4);
    static int RandomWeighted(int w1, int w2, int w3, int w4, int w5);
    static int RandomWeighted(int w1, int w2, int w3, int w4, int w5, int w6);
    static int RandomWeighted(int w1, int w2, int w3, int w4, int w5, int w6, int w7);

    // -1 or +1, even odds.
    static int RandomSign();

    // The anchored position for `to` that puts its pivot on the screen point of `from`'s pivot,
    // both elements seen through `camera` (none for screen-overlay canvases); exact for a `to`
    // without scale or rotation of its own. When the screen point does not meet `to`'s plane
    // the result is `to`'s anchored position.
    static glm::vec2 ConvertAnchoredPosition(const engine::RectTransform& from, const engine::RectTransform& to,
                                             const engine::Camera* camera);

    // The point of the canvas's own local plane under the screen point of world_position:
    // projected to the screen through from_camera, then onto the canvas through to_camera (none
    // meaning the screen overlay for either). (0, 0, 0) without a canvas; x and y are 0 when the
    // screen point does not meet the canvas's plane; z is always 0.
    static glm::vec3 WorldToScreenPosition(const engine::Canvas* canvas, const engine::Camera* from_camera,
                                           const engine::Camera* to_camera, glm::vec3 world_position);

private:
    // The pivot's point in the element's local plane, width × pivot + the rectangle's minimum:
    // (0, 0), since the rectangle is measured from the pivot. It keeps the conversion below a
    // pivot-to-pivot mapping should the rectangle ever be measured from elsewhere.
    static glm::vec2 PivotOffset(const engine::RectTransform& rectTransform);

    template <typename... Weights>
    static int RandomWeightedCached(Weights... weights);

    static std::uint32_t ShuffleSeed();

    static std::vector<int> _weightCache;
};

template <typename T>
void MathUtility::Shuffle(std::vector<T>& list) {
    std::mt19937 generator(ShuffleSeed());
    size_t n = list.size();
    while (n > 1) {
        std::uniform_int_distribution<size_t> pick(0, n - 1);
        const size_t k = pick(generator);
        --n;
        // iter_swap also serves std::vector<bool>, whose elements are proxies.
        std::iter_swap(list.begin() + static_cast<std::ptrdiff_t>(k), list.begin() + static_cast<std::ptrdiff_t>(n));
    }
}

} // namespace game
