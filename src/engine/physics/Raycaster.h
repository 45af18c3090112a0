#pragma once

#include <limits>
#include <span>

#include <glm/vec3.hpp>

#include "engine/math/Ray.h"
#include "engine/object/Ref.h"

namespace engine {

class BoxCollider;

struct RaycastHit {
    glm::vec3 Point{0.0f};
    float Distance = 0.0f;
    Ref<BoxCollider> Collider;
};

// Ray casts against the world bounds of the box colliders on active objects.
class Raycaster {
public:
    Raycaster() = delete;

    // Every layer but "Ignore Raycast" (layer 2).
    static constexpr int DEFAULT_RAYCAST_LAYERS = ~(1 << 2);

    // Fills `hits` with the nearest hits, nearest first, and gives how many it wrote (at most the
    // buffer's size). A ray starting inside a box hits it where it starts.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits,
                               float maxDistance = std::numeric_limits<float>::infinity(),
                               int layerMask = DEFAULT_RAYCAST_LAYERS);
};

} // namespace engine
