/*
 * Gives a stacked animal its random model, makes it fall, and decides on each fixed step whether
 * it has landed or missed. Spawn has to come first, because it finds the animator and the box and
 * sets the fall speed that the later steps read. The fall asks GameManager for the top fixed
 * animal; a landing goes back as a queued EventAnimalFixed, while a miss sets the game state
 * directly.
 */
#include "game/AnimalForStack.h"

#include "core/CommonLib.h"
#include "core/EventManager.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "game/AnimalBody.h"
#include "game/GameManager.h"
#include "game/StackRules.h"

namespace game {

int AnimalForStack::Hold() {
    static const int id = engine::Animator::StringToHash("Hold");
    return id;
}
int AnimalForStack::Drop() {
    static const int id = engine::Animator::StringToHash("Drop");
    return id;
}
int AnimalForStack::Stand_Center() {
    static const int id = engine::Animator::StringToHash("Stand_Center");
    return id;
}
int AnimalForStack::Stand_Left() {
    static const int id = engine::Animator::StringToHash("Stand_Left");
    return id;
}
int AnimalForStack::Stand_Right() {
    static const int id = engine::Animator::StringToHash("Stand_Right");
    return id;
}

void AnimalForStack::SetPlaceholder(engine::GameObject* placeholder) { _gameObjectAnimal = engine::MakeRef(placeholder); }
void AnimalForStack::SetModelTemplates(std::vector<engine::ObjectTemplate> models) { _prefabAnimals = std::move(models); }
void AnimalForStack::SetAnimalBody(AnimalBody* body) { _animalBody = engine::MakeRef(body); }

engine::BoxCollider* AnimalForStack::GetBoxCollider() const { return _boxCollider.Get(); }
engine::Animator* AnimalForStack::GetAnimator() const { return _animator.Get(); }

void AnimalForStack::Spawn(bool isFixed) {
    if (engine::GameObject* placeholder = _gameObjectAnimal.Get()) engine::Destroy(*placeholder);
    _gameObjectAnimal = {};
    if (!_prefabAnimals.empty()) {
        const int n = static_cast<int>(_prefabAnimals.size());
        // The upper bound passed is the last valid index, 2 for three models.
        const int k = CommonLib::NextRandom(0, n - 1);
        engine::GameObject& model = engine::Resources::Instantiate(_prefabAnimals[static_cast<size_t>(k)], &GetGameObject());
        _animator = engine::MakeRef(model.GetComponentInChildren<engine::Animator>(true));
        auto& transform = model.GetTransform();
        transform.SetLocalScale(glm::vec3(MODEL_SCALE));
        transform.SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
        _boxCollider = engine::MakeRef(model.GetComponentInChildren<engine::BoxCollider>(true));
    }
    _isFixed = isFixed;
    if (AnimalBody* body = _animalBody.Get()) body->Init(this);
    CalculateMoveFactor();
}

// Reads the tower height at spawn time, so later landings do not change the speed of an animal
// already made. Without a manager the height counts as 0.
void AnimalForStack::CalculateMoveFactor() {
    const GameManager* manager = GameManager::Instance();
    _moveSpeed = StackRules::AnimalFallSpeed(manager ? manager->CurrentHeight() : 0.0);
}

void AnimalForStack::SetAnimatorTrigger(int id) {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(id);
}

// World bounds include MODEL_SCALE and the scale of the parents, so GameManager can use the result
// directly as world units.
glm::vec3 AnimalForStack::GetAnimalSize() const {
    const engine::BoxCollider* box = _boxCollider.Get();
    return box ? box->WorldBounds().Size() : glm::vec3(0.0f);
}

void AnimalForStack::FixedUpdate() { UpdateDrop(engine::Time::FixedDeltaTime()); }

void AnimalForStack::UpdateDrop(float t) {
    if (_isFixed) return;
    auto& transform = GetTransform();
    glm::vec3 position = transform.Position();
    position.y -= _moveSpeed * t;
    transform.SetPosition(position);

    GameManager* manager = GameManager::Instance();
    // The falling animal is itself in the manager's list, but it is not fixed yet and so cannot be
    // returned as its own top.
    AnimalForStack* top = manager ? manager->GetTopFixedAnimal() : nullptr;
    if (!top) return;

    const engine::BoxCollider* mine = _boxCollider.Get();
    const engine::BoxCollider* theirs = top->_boxCollider.Get();
    if (mine && theirs && mine->Intersects(*theirs)) {
        const glm::vec3 topPosition = top->GetTransform().Position();
        // Only y snaps; x stays where the animal fell, because GameManager picks the landing pose
        // from that offset. A top at y 3 with a box 2 high puts this one at 5.
        transform.SetPosition({position.x, topPosition.y + top->GetAnimalSize().y, position.z});
        // Fixed before the event is queued, so this animal is the new top from here on. That is
        // why the event carries the animal below as well.
        _isFixed = true;
        if (EventManager* bus = EventManager::Instance()) {
            EventAnimalFixed* e = bus->GetEvent<EventAnimalFixed>();
            e->CheckTopAnimal = engine::MakeRef(top);
            e->Who = engine::MakeRef(this);
            bus->QueueEvent(*e);
        }
        return;
    }
    CheckGameOver();
}

void AnimalForStack::CheckGameOver() {
    GameManager* manager = GameManager::Instance();
    // The Playing test lets the first miss end the game and stops later steps from starting the
    // game over sequence again.
    if (!manager || manager->GameState() != GameState::Playing) return;
    AnimalForStack* top = manager->GetTopFixedAnimal();
    if (!top) return;
    // With the top at y 4 and an animal height of 2 the game ends below 5, half an animal under
    // the landing height of 6.
    if (GetTransform().Position().y < top->GetTransform().Position().y + 0.5f * manager->AnimalSize().y) {
        manager->SetGameState(GameState::GameOver);
    }
}

} // namespace game
