#pragma once

#include <array>

#include "engine/physics/Raycaster.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
class Camera;
class NavMeshAgent;
}

namespace game {

class Test_AgentLinkMover;

// Click to move: the release of the secondary (right) mouse button sends the character's agent
// to the point under the pointer; the character's animator hears whether it walks and when it
// jumps (or wades, once any player has stepped into water) and lands on a link.
//
// Awake takes the agent, animator and link mover of its object and listens to the link mover.
// Update casts the click's ray and sets the destination, then sets "IsWalking".
class Test_PlayerMove : public engine::Component {
public:
    static constexpr const char* IsWalking = "IsWalking";
    static constexpr const char* Jump = "Jump";
    static constexpr const char* Water = "Water";
    static constexpr const char* Landed = "Landed";

    // Whether a player has entered water ground; shared by every character, never cleared.
    static inline bool IsWater = false;

    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::NavMeshAgent> Agent;
    engine::Ref<engine::Animator> Animator; // the scene's setting; the moves animate through _animator
    engine::Ref<Test_AgentLinkMover> LinkMover;
    std::array<engine::RaycastHit, 1> Hits{};

protected:
    void Awake() override;
    void Update() override;

private:
    void HandleLinkStart();
    void HandleLinkEnd();

    engine::Ref<engine::Animator> _animator;
};

} // namespace game
