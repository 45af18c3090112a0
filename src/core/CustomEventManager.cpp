/*
 * Hooks an empty static handler to the loading event when the component starts, provided a bus
 * exists.
 */
#include "core/CustomEventManager.h"

#include "core/EventManager.h"

namespace game {

void CustomEventManager::Start() {
    if (EventManager* bus = EventManager::Instance()) bus->AddListener(&CustomEventManager::OnEvent);
}

void CustomEventManager::OnEvent(EvntInitialLoading& /*e*/) {}

} // namespace game
