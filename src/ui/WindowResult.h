#pragma once

#include "ui/WindowGameEnd.h"

namespace game {

// After a game over without a new record: this game's height and the animals stacked. OK
// returns to the lobby; the back key only closes it (a tap then returns).
class WindowResult : public WindowGameEnd {
public:
    void SetTextRecord(engine::Text* text) { SetTextHeight(text); }

protected:
    std::optional<double> ShownHeight() const override;
    const char* ResultSound() const override;
};

} // namespace game
