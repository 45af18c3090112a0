#pragma once

#include "core/GameEvents.h"
#include "engine/object/Component.h"

namespace game {

// Listens to the start-up's loading states; a place for project-wide reactions to them.
class CustomEventManager : public engine::Component {
public:
    static void OnEvent(EvntInitialLoading& e);

protected:
    void Start() override;
};

} // namespace game
