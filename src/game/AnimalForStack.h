#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Resources.h"

namespace engine {
class Animator;
class BoxCollider;
class GameObject;
} // namespace engine

namespace game {

class AnimalBody;

// One stackable animal. Made from the animal template with a placeholder model; Spawn replaces
// the placeholder by a random model and sets whether it is fixed (held by the crane, the base
// animal, or landed) or falling. A falling animal moves down each fixed step at the speed it was
// given when it was spawned; when its box meets the top animal's it snaps onto the tower and
// reports the landing on the event bus, and when it passes half an animal below the top animal
// instead, the game is over.
//
// FixedUpdate moves a falling animal and may end the game; nothing else runs per frame.
class AnimalForStack : public engine::Component {
public:
    // Trigger identifiers of the animal's animations, computed once from their names.
    static int Hold();
    static int Drop();
    static int Stand_Center();
    static int Stand_Left();
    static int Stand_Right();

    static constexpr float MODEL_SCALE = 50.0f;

    // Scene settings of the template.
    void SetPlaceholder(engine::GameObject* placeholder);
    void SetModelTemplates(std::vector<engine::ObjectTemplate> models);
    void SetAnimalBody(AnimalBody* body);

    // Replaces the placeholder by a random model; isFixed false makes it fall at once.
    void Spawn(bool isFixed);
    void SetAnimatorTrigger(int id);
    // The world size of the model's box, or zero without one.
    glm::vec3 GetAnimalSize() const;

    bool IsFixed() const { return _isFixed; }
    void SetFixed(bool isFixed) { _isFixed = isFixed; }
    float MoveSpeed() const { return _moveSpeed; }
    engine::BoxCollider* GetBoxCollider() const;
    engine::Animator* GetAnimator() const;

    // One fall step of t seconds: the landing test and the miss test.
    void UpdateDrop(float t);

protected:
    void FixedUpdate() override;

private:
    void CalculateMoveFactor();
    void CheckGameOver();

    engine::Ref<engine::GameObject> _gameObjectAnimal;
    std::vector<engine::ObjectTemplate> _prefabAnimals;
    engine::Ref<AnimalBody> _animalBody;
    engine::Ref<engine::Animator> _animator;
    bool _isFixed = true;
    float _moveSpeed = 0.0f;
    engine::Ref<engine::BoxCollider> _boxCollider;
};

} // namespace game
