#pragma once

#include "engine/object/Ref.h"
#include "ui/CommonWindow.h"

namespace engine {
class Text;
} // namespace engine

namespace game {

// After a game over without a new record: this game's height and the animals stacked. OK
// returns to the lobby; the back key only closes it (a tap then returns).
class WindowResult : public CommonWindow {
public:
    void SetButtonOk(engine::Button* button);
    void SetTextRecord(engine::Text* text);
    void SetTextFriends(engine::Text* text);

    void InitWindow() override;
    void CloseWindow(bool callByBackKey) override;
    void ClickOk();

protected:
    void Start() override;

private:
    engine::Ref<engine::Button> _buttonOk;
    engine::Ref<engine::Text> _textRecord;
    engine::Ref<engine::Text> _textFriends;
};

} // namespace game
