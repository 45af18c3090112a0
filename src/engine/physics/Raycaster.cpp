/*
 * Tests a ray against the world bounds of the box colliders found, filters them by enabled state,
 * layer and distance, then sorts the hits and copies the nearest into the caller's buffer.
 */
#include "engine/physics/Raycaster.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace engine {

namespace {

// Where the ray enters the box (slab method), or none.
std::optional<float> Enter(const Ray& ray, const Bounds& box) {
    // Starting at 0 drops boxes behind the ray: one spanning -4 to -2 along it ends with far at -2
    // and misses. A start inside a box leaves near at 0.
    float near = 0.0f;
    float far = std::numeric_limits<float>::infinity();
    const glm::vec3 lo = box.Min(), hi = box.Max();
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.Origin[axis];
        const float direction = ray.Direction[axis];
        // A ray parallel to these two faces cannot cross them, and dividing by zero must be
        // avoided, so only its origin decides.
        if (direction == 0.0f) {
            if (origin < lo[axis] || origin > hi[axis]) return std::nullopt;
            continue;
        }
        float t0 = (lo[axis] - origin) / direction;
        float t1 = (hi[axis] - origin) / direction;
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return std::nullopt;
    }
    return near;
}

} // namespace

int Raycaster::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, int layerMask) {
    std::vector<RaycastHit> found;
    for (BoxCollider* box : FindObjectsOfType<BoxCollider>()) {
        if (!box->Enabled()) continue;
        const int layer = box->GetGameObject().Layer;
        // The range is checked first because shifting by a negative or too large count is
        // undefined.
        if (layer < 0 || layer > 31 || !(layerMask & (1 << layer))) continue;
        const std::optional<float> distance = Enter(ray, box->WorldBounds());
        if (!distance || *distance > maxDistance) continue;
        found.push_back({ray.GetPoint(*distance), *distance, MakeRef(*box)});
    }
    // Sorting comes before the cut to the buffer's size, so a small buffer keeps the nearest hits,
    // not the first found.
    std::stable_sort(found.begin(), found.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.Distance < b.Distance; });
    const size_t count = std::min(found.size(), hits.size());
    std::copy_n(found.begin(), count, hits.begin());
    return static_cast<int>(count);
}

} // namespace engine
