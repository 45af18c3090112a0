#pragma once

#include "engine/object/Component.h"

namespace game {

// Left on the prototype character from an early try; it has no behaviour.
class animator : public engine::Component {};

} // namespace game
