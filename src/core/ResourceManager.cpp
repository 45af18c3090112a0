#include "core/ResourceManager.h"

namespace game {

engine::Routine ResourceManager::InitializeProcess() { co_return; }

} // namespace game
