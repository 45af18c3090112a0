#pragma once

#include "engine/object/Component.h"

namespace game {

// Keeps its object, and everything under it, alive across scene loads.
class CommonScene : public engine::Component {
protected:
    void Start() override;
};

} // namespace game
