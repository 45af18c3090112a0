#pragma once

#include <optional>

#include "engine/object/Ref.h"
#include "ui/CommonWindow.h"

namespace engine {
class Text;
} // namespace engine

namespace game {

// What the two windows after a game over share: a height, the animals stacked and an OK that
// returns to the lobby; the back key only closes the window (a tap then returns). Each window
// says which height it shows and which jingle it plays.
class WindowGameEnd : public CommonWindow {
public:
    void SetButtonOk(engine::Button* button);
    void SetTextFriends(engine::Text* text);

    void InitWindow() override;
    void CloseWindow(bool callByBackKey) override;
    void ClickOk();

protected:
    void Start() override;
    void SetTextHeight(engine::Text* text);
    // Nothing while the record it comes from is not there: the text is left as it is.
    virtual std::optional<double> ShownHeight() const = 0;
    virtual const char* ResultSound() const = 0;

private:
    engine::Ref<engine::Button> _buttonOk;
    engine::Ref<engine::Text> _textHeight;
    engine::Ref<engine::Text> _textFriends;
};

} // namespace game
