#include "ui/WindowResult.h"

#include "game/GameManager.h"
#include "ui/UiSounds.h"

namespace game {

std::optional<double> WindowResult::ShownHeight() const {
    if (GameManager* gameManager = GameManager::Instance()) return gameManager->CurrentHeight();
    return std::nullopt;
}

const char* WindowResult::ResultSound() const { return UiSounds::NORMAL_RESULT; }

} // namespace game
