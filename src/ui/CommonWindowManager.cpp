#include "ui/CommonWindowManager.h"

namespace game {

void CommonWindowManager::UpdateChangedDebugFlag() {}

} // namespace game
