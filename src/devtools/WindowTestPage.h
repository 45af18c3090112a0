#pragma once

#include "engine/object/Ref.h"
#include "engine/gui/Button.h"
#include "engine/object/GameObject.h"
#include "ui/CommonWindow.h"

namespace game {

// The developers' test page: a window with a configuration page and a stage page, one shown at
// a time, and a back button.
//
// Start binds its three buttons (each only when set) and shows the configuration page; nothing
// runs per frame.
class WindowTestPage : public CommonWindow {
public:
    enum class TestPage : int { Config = 0, Stage = 1 };

    void SetBtnTestBack(engine::Button* button) { _btnTestBack = engine::MakeRef(button); }
    void SetBtnTestConfig(engine::Button* button) { _btnTestConfig = engine::MakeRef(button); }
    void SetBtnTestStage(engine::Button* button) { _btnTestStage = engine::MakeRef(button); }
    void SetPanelConfig(engine::GameObject* panel) { _panelConfig = engine::MakeRef(panel); }
    void SetPanelStage(engine::GameObject* panel) { _panelStage = engine::MakeRef(panel); }

    void InitWindow() override;
    void ClickBackButton(bool callByBackKey) override;
    void SelectPage(TestPage page);

protected:
    void Start() override;

private:
    engine::Ref<engine::Button> _btnTestBack;
    engine::Ref<engine::Button> _btnTestConfig;
    engine::Ref<engine::Button> _btnTestStage;
    engine::Ref<engine::GameObject> _panelConfig;
    engine::Ref<engine::GameObject> _panelStage;
};

} // namespace game
