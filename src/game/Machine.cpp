/*
 * Drives the crane's animator and the animal it carries. A spawn takes an animal from the game
 * manager, hangs it at the anchor and remembers it, and a later drop triggers both animations
 * together. The scene parts are held as references looked up on each use, so a missing anchor or
 * animator just skips its step.
 */
#include "game/Machine.h"

#include "engine/anim/Animator.h"
#include "engine/gui/RectTransform.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "game/AnimalForStack.h"
#include "game/GameManager.h"

namespace game {

int Machine::Machine_Drop() {
    static const int id = engine::Animator::StringToHash("Machine_Drop");
    return id;
}
int Machine::Machine_Stand() {
    static const int id = engine::Animator::StringToHash("Machine_Stand");
    return id;
}

void Machine::SetAnchor(engine::GameObject* anchor) { _gameObjectForAnimalPosition = engine::MakeRef(anchor); }
void Machine::SetRectTransformForCraneMove(engine::RectTransform* rect) { _rectTransformForCraneMove = engine::MakeRef(rect); }
void Machine::SetAnimator(engine::Animator* animator) { _animatorCrane = engine::MakeRef(animator); }

// Without an anchor this returns before the stand trigger, so the crane's animation stays as it
// was.
void Machine::InitMachine() {
    engine::GameObject* anchor = _gameObjectForAnimalPosition.Get();
    if (!anchor) return;
    anchor->SetActive(false);
    SetAnimatorTrigger(Machine_Stand());
}

void Machine::SpawnRandomAnimal() {
    GameManager* manager = GameManager::Instance();
    AnimalForStack* animal = manager ? manager->GetAnimalForStack() : nullptr;
    if (!animal) return;
    animal->Spawn(true);
    animal->GetGameObject().SetParent(&GetGameObject(), true);
    if (engine::GameObject* anchor = _gameObjectForAnimalPosition.Get())
        animal->GetTransform().SetPosition(anchor->GetTransform().Position());
    animal->SetAnimatorTrigger(AnimalForStack::Hold());
    _currentAnimalForStack = engine::MakeRef(animal);
}

// The animal is neither unparented nor forgotten here; the next successful spawn is what replaces
// the remembered one.
void Machine::DropAnimal() {
    SetAnimatorTrigger(Machine_Drop());
    if (AnimalForStack* animal = _currentAnimalForStack.Get()) animal->SetAnimatorTrigger(AnimalForStack::Drop());
}

void Machine::SetAnimatorTrigger(int id) {
    if (engine::Animator* animator = _animatorCrane.Get()) animator->SetTrigger(id);
}

} // namespace game
