#pragma once

#include "engine/object/Ref.h"
#include "ui/CommonWindow.h"

namespace game {

// Holds play paused for as long as it is open; every way of closing it resumes play.
class WindowPause : public CommonWindow {
public:
    void SetButtonGiveUp(engine::Button* button);
    void SetButtonContinue(engine::Button* button);

    void InitWindow() override;
    void CloseWindow(bool callByBackKey) override;
    void ClickGiveUp();
    void ClickContinue();

protected:
    void Start() override;

private:
    engine::Ref<engine::Button> _buttonGiveUp;
    engine::Ref<engine::Button> _buttonContinue;
};

} // namespace game
