#pragma once

#include "engine/object/Component.h"

namespace game {

// A component the prototype character carries under this name, as a marker; it has no
// behaviour of its own.
class animator : public engine::Component {};

} // namespace game
