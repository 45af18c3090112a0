#pragma once

#include "core/Singleton.h"
#include "engine/object/Ref.h"

namespace game {

class GameBackground;

// Holder of the background strip, reached by the game manager.
class GameBg : public Singleton<GameBg> {
public:
    // Scene setting: the strip itself.
    void SetGameBackground(GameBackground* background);
    GameBackground* Background() const { return _gameBackground.Get(); }

    // Forwards the view height to the strip.
    void SetHeight(float height);

private:
    engine::Ref<GameBackground> _gameBackground;
};

} // namespace game
