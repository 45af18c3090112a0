#include "core/DataManager.h"

namespace game {

engine::Routine DataManager::InitializeProcess() { co_return; }

} // namespace game
