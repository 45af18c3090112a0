/*
 * Runs the current event system once per call, guarded, and counts the calls that found one.
 */
#include "engine/gui/PointerDispatcher.h"

#include "engine/gui/EventSystem.h"
#include "engine/log/Guard.h"

namespace engine {

void PointerDispatcher::Dispatch() {
    EventSystem* system = EventSystem::Current();
    if (!system) return;
    ++_dispatchCount;
    Guarded("Pointer dispatch", [system] { system->Process(); });
}

} // namespace engine
