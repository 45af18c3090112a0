/*
 * Keeps a handle to the owning animal, set by AnimalForStack::Spawn.
 */
#include "game/AnimalBody.h"

#include "game/AnimalForStack.h"

namespace game {

void AnimalBody::Init(AnimalForStack* owner) { _animalForStack = engine::MakeRef(owner); }

} // namespace game
