/*
 * Raises the static water flag that Test_PlayerMove reads when a link begins; other objects are
 * ignored.
 */
#include "devtools/navproto/Test_Ground1.h"

#include "devtools/navproto/Test_PlayerMove.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace game {

void Test_Ground1::OnTriggerEnter(engine::BoxCollider& other) {
    if (other.GetGameObject().Tag == PLAYER_TAG) Test_PlayerMove::IsWater = true;
}

} // namespace game
