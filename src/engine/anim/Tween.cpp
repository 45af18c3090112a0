#include "engine/anim/Tween.h"

namespace engine {

namespace {
bool& Initialized() {
    static bool initialized = false;
    return initialized;
}
} // namespace

void Tween::Init() { Initialized() = true; }
bool Tween::IsInitialized() { return Initialized(); }

} // namespace engine
