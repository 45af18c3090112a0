#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace game {

// The game-over animation shown while the tower falls apart.
class PanelGameOver : public engine::Component {
public:
    // Scene settings; all three are needed for ShowGameOver to do anything.
    void SetPanel(engine::GameObject* panel);
    void SetAnimator(engine::Animator* animator);
    void SetGameObjectText(engine::GameObject* text);

    // Shows (true) or hides the animation's object.
    void ShowGameOver(bool isShow);

private:
    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::GameObject> _gameObjectText;
};

} // namespace game
