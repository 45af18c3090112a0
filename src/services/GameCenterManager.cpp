#include "services/GameCenterManager.h"

namespace game {

void GameCenterManager::LoginGameCenter() {}

} // namespace game
