#include "game/GameBg.h"

#include "game/GameBackground.h"

namespace game {

void GameBg::SetGameBackground(GameBackground* background) { _gameBackground = engine::MakeRef(background); }

void GameBg::SetHeight(float height) {
    // The strip is a required setting of the scene; a missing one only leaves the scenery still.
    if (GameBackground* background = _gameBackground.Get()) background->SetHeight(height);
}

} // namespace game
