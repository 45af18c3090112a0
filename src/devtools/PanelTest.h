#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/gui/Button.h"
#include "engine/gui/CanvasGroup.h"

namespace game {

// The small panel through which developers reach the test page: its test button opens the
// page (once), its other button hides and shows the interface under its canvas group.
//
// Start binds the buttons that are set; nothing runs per frame.
class PanelTest : public engine::Component {
public:
    void SetButtonTest(engine::Button* button) { _buttonTest = engine::MakeRef(button); }
    void SetButtonTestUiOnOff(engine::Button* button) { _buttonTestUiOnOff = engine::MakeRef(button); }
    void SetCanvasGroup(engine::CanvasGroup* group) { _canvasGroup = engine::MakeRef(group); }

    bool IsUiHided() const { return _isUiHided; }

protected:
    void Start() override;

private:
    void OnTest();
    void OnTestUiOnOff();

    engine::Ref<engine::Button> _buttonTest;
    engine::Ref<engine::Button> _buttonTestUiOnOff;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool _isUiHided = false;
};

} // namespace game
