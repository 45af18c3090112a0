#pragma once

#include "engine/object/Component.h"

namespace game {

// An empty test component kept in the prototype scene; it has no behaviour.
class TestCompression : public engine::Component {};

} // namespace game
