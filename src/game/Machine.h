#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
} // namespace engine

namespace game {

class AnimalForStack;

// The crane: it holds an animal at its anchor and plays its stand and drop animations. Its moves
// are the game manager's (GameManager::UpdateCraneMove); it has no per-frame callbacks.
class Machine : public engine::Component {
public:
    static int Machine_Drop();
    static int Machine_Stand();

    // Scene settings of the crane template: the anchor where the held animal hangs, the rectangle
    // whose world height is how far above the screen the crane rises, and the animations.
    void SetAnchor(engine::GameObject* anchor);
    void SetRectTransformForCraneMove(engine::RectTransform* rect);
    void SetAnimator(engine::Animator* animator);

    engine::RectTransform* RectTransformForCraneMove() const { return _rectTransformForCraneMove.Get(); }
    AnimalForStack* CurrentAnimalForStack() const { return _currentAnimalForStack.Get(); }
    engine::GameObject* Anchor() const { return _gameObjectForAnimalPosition.Get(); }

    // Hides the anchor and stands the crane.
    void InitMachine();
    // Takes a new animal from the game manager and hangs it at the anchor.
    void SpawnRandomAnimal();
    // Plays the drop of the crane and of its animal; the release is the game manager's.
    void DropAnimal();
    void SetAnimatorTrigger(int id);

private:
    engine::Ref<engine::GameObject> _gameObjectForAnimalPosition;
    engine::Ref<engine::RectTransform> _rectTransformForCraneMove;
    engine::Ref<engine::Animator> _animatorCrane;
    engine::Ref<AnimalForStack> _currentAnimalForStack;
};

} // namespace game
