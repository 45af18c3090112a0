#include "ui/UiFormat.h"

#include <cmath>

#include "engine/i18n/Localization.h"

namespace game {

std::string UiFormat::Height(double metres) {
    // A height that does not fit an int cannot come from a game; show the nearest one that fits
    // rather than an undefined conversion.
    double whole = std::trunc(metres);
    if (!(whole == whole)) whole = 0.0;
    if (whole > 2147483647.0) whole = 2147483647.0;
    if (whole < -2147483648.0) whole = -2147483648.0;
    return std::to_string(static_cast<int>(whole)) + "m";
}

std::string UiFormat::TranslateWithCount(const std::string& term, int64_t n) {
    return engine::Localization::GetTranslation(term, {{"{n}", std::to_string(n)}});
}

} // namespace game
