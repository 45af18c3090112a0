/*
 * Renews the destination on every Update with the agent looked up once in Awake; a frame lacking
 * agent or target sets no new destination.
 */
#include "devtools/navproto/TestPathFind.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace game {

void TestPathFind::Awake() { navMeshAgent = engine::MakeRef(GetGameObject().GetComponent<engine::NavMeshAgent>()); }

void TestPathFind::Update() {
    engine::NavMeshAgent* agent = navMeshAgent.Get();
    const engine::Transform* target = movePositionTransform.Get();
    if (agent && target) agent->SetDestination(target->Position());
}

} // namespace game
