/*
 * Turns a local box into a world-aligned one by carrying its eight corners through the current
 * transform and keeping their extremes.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/object/Transform.h"

namespace engine {

Bounds BoxCollider::WorldBounds() const {
    const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    const glm::vec3 half = glm::abs(Size) * 0.5f;
    glm::vec3 lo(0.0f), hi(0.0f);
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs: 5 gives +x, -y, +z.
        const glm::vec3 corner = Center + glm::vec3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                                    (i & 4) ? half.z : -half.z);
        const glm::vec3 world = glm::vec3(toWorld * glm::vec4(corner, 1.0f));
        // The first corner seeds both ends; the zero defaults would stretch the box to the world
        // origin.
        lo = i == 0 ? world : glm::min(lo, world);
        hi = i == 0 ? world : glm::max(hi, world);
    }
    return Bounds::FromMinMax(lo, hi);
}

} // namespace engine
