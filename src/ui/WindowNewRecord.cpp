#include "ui/WindowNewRecord.h"

#include "core/CoreManager.h"
#include "ui/UiSounds.h"

namespace game {

std::optional<double> WindowNewRecord::ShownHeight() const {
    if (CoreManager* core = CoreManager::Instance()) return core->GameProgressData().MaxHeight;
    return std::nullopt;
}

const char* WindowNewRecord::ResultSound() const { return UiSounds::RECORD_RESULT; }

} // namespace game
