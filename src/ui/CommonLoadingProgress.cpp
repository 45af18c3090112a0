#include "ui/CommonLoadingProgress.h"

#include <algorithm>

namespace game {

void CommonLoadingProgress::SetLoadingPercentage(float percentage) { _percentage = std::clamp(percentage, 0.0f, 100.0f); }

void CommonLoadingProgress::ShowError(const std::string& message) { _errorMessage = message; }

} // namespace game
