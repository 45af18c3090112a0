#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box in world space, kept as its centre and half-size.
struct Bounds {
    glm::vec3 Center{0.0f};
    glm::vec3 Extents{0.0f};

    static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    glm::vec3 Min() const { return Center - Extents; }
    glm::vec3 Max() const { return Center + Extents; }
    glm::vec3 Size() const { return Extents * 2.0f; }

    // True when the boxes share at least one point on all three axes: boxes that only touch,
    // face to face, meet. Stacking relies on this, since a landed box sits exactly on the one
    // below it.
    bool Intersects(const Bounds& other) const {
        const glm::vec3 aMin = Min(), aMax = Max(), bMin = other.Min(), bMax = other.Max();
        return aMin.x <= bMax.x && bMin.x <= aMax.x && aMin.y <= bMax.y && bMin.y <= aMax.y && aMin.z <= bMax.z &&
               bMin.z <= aMax.z;
    }

    bool Contains(glm::vec3 point) const {
        const glm::vec3 lo = Min(), hi = Max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
};

} // namespace engine
