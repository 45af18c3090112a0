#pragma once

#include "engine/physics/TriggerVolume.h"
#include "engine/object/Component.h"

namespace game {

// Water ground: a player that walks into this object's trigger volume is wet from then on (its
// link crossings wade instead of jumping). The object needs a TriggerVolume and a box collider.
class Test_Ground1 : public engine::Component, public engine::TriggerHandler {
public:
    static constexpr const char* PLAYER_TAG = "Player";

    void OnTriggerEnter(engine::BoxCollider& other) override;
};

} // namespace game
