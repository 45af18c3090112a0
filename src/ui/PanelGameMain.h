#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

class EventNewHeight;

// The in-game panel: this game's height, the best height and the pause button.
// It starts listening for new heights before its first frame and never stops, so heights
// delivered while it is hidden still refresh it.
class PanelGameMain : public engine::Component {
public:
    // Scene settings; any may be missing.
    void SetTextCurrentDistance(engine::Text* text);
    void SetTextHighDistance(engine::Text* text);
    void SetButtonPause(engine::Button* button);

    // Writes both heights; the game manager calls it at the start of each game, after it has
    // reset the height, just before it shows the panel.
    void Init();
    void OnEvent(EventNewHeight& e);

protected:
    void Start() override;

private:
    void UpdateRecord();

    engine::Ref<engine::Text> _textCurrentDistance;
    engine::Ref<engine::Text> _textHighDistance;
    engine::Ref<engine::Button> _buttonPause;
};

} // namespace game
