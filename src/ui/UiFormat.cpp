#include "ui/UiFormat.h"

#include "engine/i18n/Localization.h"
#include "engine/math/TruncateSaturated.h"

namespace game {

std::string UiFormat::Height(double metres) {
    // A height that does not fit an int cannot come from a game; show the nearest one that fits
    // rather than an undefined conversion.
    return std::to_string(engine::TruncateSaturated<int>(metres)) + "m";
}

std::string UiFormat::TranslateWithCount(const std::string& term, int64_t n) {
    return engine::Localization::GetTranslation(term, {{"{n}", std::to_string(n)}});
}

} // namespace game
