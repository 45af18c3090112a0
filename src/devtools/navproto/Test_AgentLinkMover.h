#pragma once

#include <functional>
#include <vector>

#include "devtools/navproto/OffMeshLinkMoveMethod.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

// Crosses the off-mesh links of the navigation agent on its object by itself, by one of four
// methods, and tells its listeners when a crossing begins and ends.
//
// Start switches off the agent's own crossing and starts a routine for the object's whole life:
// each frame it looks whether the agent stands on a link; when it does it runs OnLinkStart,
// moves the object over the link (Teleport: not at all; NormalSpeed: straight at the agent's
// speed; Parabola: an arc 2 high in half a second; Curve: the height of m_Curve over half a
// second), completes the link, runs OnLinkEnd and waits a frame.
class Test_AgentLinkMover : public engine::Component {
public:
    // Callbacks without arguments, run in the order added.
    class LinkEvent {
    public:
        void AddListener(std::function<void()> callback) { _callbacks.push_back(std::move(callback)); }
        void Invoke() const {
            const auto callbacks = _callbacks; // a callback may add another
            for (const auto& callback : callbacks) callback();
        }
        size_t Count() const { return _callbacks.size(); }

    private:
        std::vector<std::function<void()>> _callbacks;
    };

    OffMeshLinkMoveMethod m_Method = OffMeshLinkMoveMethod::Parabola;
    engine::AnimationCurve m_Curve;
    LinkEvent OnLinkStart;
    LinkEvent OnLinkEnd;

protected:
    void Start() override;

private:
    engine::Routine Run();
    engine::Routine NormalSpeed(engine::Ref<engine::NavMeshAgent> agent);
    engine::Routine Parabola(engine::Ref<engine::NavMeshAgent> agent, float height, float duration);
    engine::Routine Curve(engine::Ref<engine::NavMeshAgent> agent, float duration);
    // From where the object stands to the link's far end over the duration, raised by lift(t) at
    // each fraction t of the way.
    engine::Routine Arc(engine::Ref<engine::NavMeshAgent> agent, float duration, std::function<float(float)> lift);
};

} // namespace game
