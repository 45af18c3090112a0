#pragma once

#include "engine/object/Component.h"

namespace game {

// Sets up the tweening package and the frame rate as soon as the first scene wakes.
class Loader : public engine::Component {
protected:
    void Awake() override;
};

} // namespace game
