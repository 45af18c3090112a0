#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Button;
class EventTrigger;
class GameObject;
} // namespace engine

namespace game {

// A panel shown and hidden by activating its object; its close button and a click on its
// background hide it (through the virtual HidePanel, so a subclass's runs).
class PanelCommon : public engine::Component {
public:
    // Scene settings; any may be missing.
    void SetPanel(engine::GameObject* panel);
    void SetButtonClose(engine::Button* button);
    void SetEventTriggerBackground(engine::EventTrigger* trigger);

    bool IsOpenPanel() const;
    virtual void ShowPanel();
    virtual void HidePanel();

protected:
    void Awake() override {}
    void Start() override;

private:
    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::Button> _btnClose;
    engine::Ref<engine::EventTrigger> _etBg;
};

} // namespace game
