#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class NavMeshAgent;
class Transform;
}

namespace game {

// Follows a target: each frame its agent heads for where the target stands now.
// Awake takes the agent of its object; Update sets the destination.
class TestPathFind : public engine::Component {
public:
    engine::Ref<engine::Transform> movePositionTransform;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
};

} // namespace game
