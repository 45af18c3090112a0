#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

class AnimalForStack;

// Sits on an animal's body and knows the animal it belongs to; contacts need no handling.
class AnimalBody : public engine::Component {
public:
    void Init(AnimalForStack* owner);
    AnimalForStack* Owner() const { return _animalForStack.Get(); }

private:
    engine::Ref<AnimalForStack> _animalForStack;
};

} // namespace game
