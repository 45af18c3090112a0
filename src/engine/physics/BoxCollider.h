#pragma once

#include <glm/glm.hpp>

#include "engine/object/Component.h"
#include "engine/physics/Bounds.h"

namespace engine {

// A box in the object's own space. Its world bounds are computed from the transform each time
// they are asked for, so a box follows its object at once, within the same frame and fixed step.
// A rigid body on the object or above it takes its boxes as its collision shape; a box with no
// body above it only answers overlap questions and is not simulated.
class BoxCollider : public Component {
public:
    // Centre and full size of the box in the object's local space.
    glm::vec3 Center{0.0f};
    glm::vec3 Size{1.0f};

    // The smallest world-aligned box around the collider, placed by the transform now.
    Bounds WorldBounds() const;
    // Overlap of the two world bounds; touching counts.
    bool Intersects(const BoxCollider& other) const { return WorldBounds().Intersects(other.WorldBounds()); }
};

} // namespace engine
