#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class Transform;

// A link between two points of the ground that the baked mesh does not join (a gap to jump, a
// ledge to drop from). Read when the surface above it bakes; moving it later changes nothing.
class OffMeshLink : public Component {
public:
    Ref<Transform> StartTransform;
    Ref<Transform> EndTransform;
    float Radius = 0.5f;
    bool BiDirectional = true;
};

} // namespace engine
