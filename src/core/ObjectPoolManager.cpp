#include "core/ObjectPoolManager.h"

namespace game {

engine::Routine ObjectPoolManager::InitializeProcess() { co_return; }

} // namespace game
