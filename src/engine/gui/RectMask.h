#pragma once

#include "engine/object/Component.h"

namespace engine {

// Clips everything below its element to the element's rectangle (axis aligned on screen): nothing
// outside is drawn and nothing outside takes a tap. A scroll view's viewport carries one.
class RectMask : public Component {};

} // namespace engine
