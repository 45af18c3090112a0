#pragma once

#include "engine/object/Ref.h"
#include "ui/CommonWindow.h"

namespace game {

// How to play, shown at the start of the first game; play stays paused while it is open.
class WindowTutorial : public CommonWindow {
public:
    void SetButtonOk(engine::Button* button);

    void InitWindow() override;
    void CloseWindow(bool callByBackKey) override;
    void ClickOk();

protected:
    void Start() override;

private:
    engine::Ref<engine::Button> _buttonOk;
};

} // namespace game
