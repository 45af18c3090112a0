#pragma once

#include "core/GameEvents.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class CanvasGroup;
class GameObject;
} // namespace engine

namespace game {

// The loading panel: covers the screen while the start-up runs and, on its last loading state
// (Complete), fades out over half a second and hides. It lives under the framework's root, so
// it outlasts the unload of "Loading" that comes before Complete.
class GuiInitialLoading : public engine::Component {
public:
    // Scene settings: the panel object, and the canvas group whose alpha is faded.
    void SetPanel(engine::GameObject* panel);
    void SetCanvasGroupPanel(engine::CanvasGroup* group);

    // Reacts to Complete only; a second Complete starts a second fade.
    void OnEvent(EvntInitialLoading& e);

protected:
    // Registers with the event bus before the first frame; the listener is never removed (the
    // bus forgets it when this component is destroyed).
    void Start() override;

private:
    engine::Routine HidePanelProcess();

    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::CanvasGroup> _cgPanel;
};

} // namespace game
