/*
 * Toggles the object that carries the animator. The panel and the text are not switched here; they
 * only have to be set, or the call changes nothing.
 */
#include "ui/PanelGameOver.h"

#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"

namespace game {

void PanelGameOver::SetPanel(engine::GameObject* panel) { _panel = engine::MakeRef(panel); }
void PanelGameOver::SetAnimator(engine::Animator* animator) { _animator = engine::MakeRef(animator); }
void PanelGameOver::SetGameObjectText(engine::GameObject* text) { _gameObjectText = engine::MakeRef(text); }

void PanelGameOver::ShowGameOver(bool isShow) {
    if (!_panel || !_animator || !_gameObjectText) return;
    _animator->GetGameObject().SetActive(isShow);
}

} // namespace game
