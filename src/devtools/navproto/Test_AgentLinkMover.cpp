/*
 * Runs link crossings as nested coroutines. Run polls the agent and awaits the routine of the
 * chosen method, which moves the transform frame by frame; completion and the end event follow
 * only once that routine has returned. Parabola and Curve share Arc and differ only in their
 * height function.
 */
#include "devtools/navproto/Test_AgentLinkMover.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/nav/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace game {

namespace {

const glm::vec3 UP(0.0f, 1.0f, 0.0f);

// Where the object stands at the far end of the agent's link.
glm::vec3 EndPoint(const engine::NavMeshAgent& agent) {
    // The link's end lies on the ground, so the offset is added to get the object's own position.
    return agent.CurrentOffMeshLinkData().EndPos + UP * agent.BaseOffset;
}

glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
    const glm::vec3 delta = to - from;
    const float distance = glm::length(delta);
    // Returning the target itself prevents overshooting, and the zero test keeps the division
    // below from dividing by zero.
    if (distance <= maxStep || distance == 0.0f) return to;
    return from + delta / distance * maxStep;
}

} // namespace

void Test_AgentLinkMover::Start() { StartCoroutine(Run()); }

engine::Routine Test_AgentLinkMover::Run() {
    engine::NavMeshAgent* found = GetGameObject().GetComponent<engine::NavMeshAgent>();
    if (!found) co_return;
    // Held as a reference because the agent may be gone after any suspension; it is fetched again
    // after each wait.
    const engine::Ref<engine::NavMeshAgent> agent = engine::MakeRef(*found);
    found->AutoTraverseOffMeshLink = false;
    while (true) {
        if (engine::NavMeshAgent* a = agent.Get(); a && a->IsOnOffMeshLink()) {
            OnLinkStart.Invoke();
            // Read once per crossing, so a change of method during a crossing applies from the
            // next one.
            switch (m_Method) {
            case OffMeshLinkMoveMethod::NormalSpeed: co_await NormalSpeed(agent); break;
            case OffMeshLinkMoveMethod::Parabola: co_await Parabola(agent, 2.0f, 0.5f); break;
            case OffMeshLinkMoveMethod::Curve: co_await Curve(agent, 0.5f); break;
            default: break; // Teleport: the completion below puts it on the far end
            }
            if (engine::NavMeshAgent* after = agent.Get()) after->CompleteOffMeshLink();
            OnLinkEnd.Invoke();
        }
        // Needed on frames without a link too: otherwise the loop would spin without ever giving
        // control back.
        co_await engine::NextFrame{};
    }
}

engine::Routine Test_AgentLinkMover::NormalSpeed(engine::Ref<engine::NavMeshAgent> agent) {
    engine::Transform& transform = GetTransform();
    while (const engine::NavMeshAgent* a = agent.Get()) {
        const glm::vec3 end = EndPoint(*a);
        const glm::vec3 delta = transform.Position() - end;
        // Compares the squared distance, so the limit is about 0.00001 units. MoveTowards lands
        // exactly on the end, which brings the difference to zero.
        if (glm::dot(delta, delta) < 9.99999944e-11f) break;
        transform.SetPosition(MoveTowards(transform.Position(), end, a->Speed * engine::Time::DeltaTime()));
        co_await engine::NextFrame{};
    }
}

engine::Routine Test_AgentLinkMover::Parabola(engine::Ref<engine::NavMeshAgent> agent, float height, float duration) {
    // Zero at both ends and equal to height in the middle: with height 2, t = 0.25 gives 1.5 and t
    // = 0.5 gives 2.
    return Arc(agent, duration, [height](float t) { return (t - t * t) * height * 4.0f; });
}

engine::Routine Test_AgentLinkMover::Curve(engine::Ref<engine::NavMeshAgent> agent, float duration) {
    return Arc(agent, duration, [this](float t) { return m_Curve.Evaluate(t); });
}

engine::Routine Test_AgentLinkMover::Arc(engine::Ref<engine::NavMeshAgent> agent, float duration,
                                         std::function<float(float)> lift) {
    engine::Transform& transform = GetTransform();
    const engine::NavMeshAgent* a = agent.Get();
    if (!a) co_return;
    const glm::vec3 start = transform.Position();
    // Start and end are fixed here; a link moved during the crossing does not bend the path.
    const glm::vec3 end = EndPoint(*a);
    float t = 0.0f;
    // With frames of 0.125 s and a duration of 0.5 s, positions are set at t = 0, 0.25, 0.5 and
    // 0.75. The loop ends at 1 without setting the end point, which is left to the completion in
    // Run. The duration must not be zero.
    do {
        transform.SetPosition(start + (end - start) * std::clamp(t, 0.0f, 1.0f) + lift(t) * UP);
        t += engine::Time::DeltaTime() / duration;
        co_await engine::NextFrame{};
    } while (t < 1.0f);
}

} // namespace game
