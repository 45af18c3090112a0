#pragma once

#include "engine/object/Component.h"

namespace game {

// A component the prototype scene carries as a marker; it has no behaviour of its own.
class TestCompression : public engine::Component {};

} // namespace game
