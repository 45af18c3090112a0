#pragma once

#include "engine/object/Component.h"

namespace game {

// The play area: parent of the dropped and stacked animals. The view never moves its camera;
// it moves this area down by the view height instead. No per-frame callbacks.
class GameArea : public engine::Component {
public:
    // World y = -height; x and z stay.
    void SetHeight(float height);
};

} // namespace game
