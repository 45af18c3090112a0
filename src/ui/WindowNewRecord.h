#pragma once

#include "ui/WindowGameEnd.h"

namespace game {

// After a game over that beat the record: the new record and the animals stacked. OK returns to
// the lobby; the back key only closes it (a tap then returns).
class WindowNewRecord : public WindowGameEnd {
public:
    void SetTextNewRecord(engine::Text* text) { SetTextHeight(text); }

protected:
    std::optional<double> ShownHeight() const override;
    const char* ResultSound() const override;
};

} // namespace game
