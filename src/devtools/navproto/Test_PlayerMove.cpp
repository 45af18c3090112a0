/*
 * Turns a mouse release into a destination for the agent and keeps the animator in step with its
 * movement. Awake collects the neighbouring components and subscribes to the link mover; from then
 * on Update drives walking, while the two handlers fire the link poses.
 */
#include "devtools/navproto/Test_PlayerMove.h"

#include <glm/geometric.hpp>

#include "devtools/navproto/Test_AgentLinkMover.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"

namespace game {

namespace {
constexpr int SECONDARY_MOUSE_BUTTON = 1;
}

void Test_PlayerMove::Awake() {
    engine::GameObject& object = GetGameObject();
    _animator = engine::MakeRef(object.GetComponent<engine::Animator>());
    Agent = engine::MakeRef(object.GetComponent<engine::NavMeshAgent>());
    LinkMover = engine::MakeRef(object.GetComponent<Test_AgentLinkMover>());
    if (Test_AgentLinkMover* mover = LinkMover.Get()) {
        // The link mover may outlive this component; its callbacks then find it gone.
        const engine::Ref<Test_PlayerMove> self = engine::MakeRef(*this);
        // Captures the reference and not this, so a late call finds an empty reference instead of
        // a destroyed object.
        mover->OnLinkStart.AddListener([self] {
            if (Test_PlayerMove* p = self.Get()) p->HandleLinkStart();
        });
        mover->OnLinkEnd.AddListener([self] {
            if (Test_PlayerMove* p = self.Get()) p->HandleLinkEnd();
        });
    }
}

void Test_PlayerMove::Update() {
    engine::NavMeshAgent* agent = Agent.Get();
    if (engine::Input::GetMouseButtonUp(SECONDARY_MOUSE_BUTTON)) {
        if (const engine::Camera* camera = Camera.Get()) {
            const engine::Ray ray = camera->ScreenPointToRay(engine::Input::MousePosition());
            // A ray that hits nothing leaves the current destination in place.
            if (engine::Raycaster::RaycastNonAlloc(ray, Hits) > 0 && agent) agent->SetDestination(Hits[0].Point);
        }
    }
    // Taken from the actual velocity, not from the click, so walking also ends on arrival; the
    // small threshold keeps tiny remaining motion from counting as walking.
    if (engine::Animator* animator = _animator.Get(); animator && agent)
        animator->SetBool(IsWalking, glm::length(agent->Velocity()) > 0.01f);
}

void Test_PlayerMove::HandleLinkStart() {
    // The flag is read as the link begins, so getting wet during a crossing shows from the next
    // one.
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(IsWater ? Water : Jump);
}

void Test_PlayerMove::HandleLinkEnd() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(Landed);
}

} // namespace game
