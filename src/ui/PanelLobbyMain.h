#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

// The lobby: the best height, the energy with its recharge countdown, and the start, ranking and
// more-games buttons. The game manager shows and hides it with its app state.
//
// Per frame (Update, while active): rewrites the energy and countdown texts; changes nothing else.
class PanelLobbyMain : public engine::Component {
public:
    // Scene settings; any may be missing.
    void SetButtonStart(engine::Button* button);
    void SetButtonRanking(engine::Button* button);
    void SetButtonMoreGames(engine::Button* button);
    void SetTextRecord(engine::Text* text);
    void SetTextHeart(engine::Text* text);
    void SetTextHeartTime(engine::Text* text);

    // Writes the best height; the game manager calls it on entering the lobby, just before it
    // shows the panel.
    void Init();

protected:
    void Start() override;
    void Update() override;

private:
    void ClickStartGame();
    void UpdateEnergyInfo();

    engine::Ref<engine::Button> _buttonStart;
    engine::Ref<engine::Button> _buttonRanking;
    engine::Ref<engine::Button> _buttonMoreGames;
    engine::Ref<engine::Text> _textRecord;
    engine::Ref<engine::Text> _textHeart;
    engine::Ref<engine::Text> _textHeartTime;
};

} // namespace game
