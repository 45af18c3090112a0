#pragma once

#include <string>

#include "engine/object/Component.h"

namespace game {

// The loading bar of the loading screen: shows the start-up's progress in percent, or the reason
// the start-up stopped.
class CommonLoadingProgress : public engine::Component {
public:
    // Any value from 0 to 100.
    virtual void SetLoadingPercentage(float percentage);
    float LoadingPercentage() const { return _percentage; }

    // The start-up cannot go on; the screen says why instead of waiting for ever.
    virtual void ShowError(const std::string& message);
    const std::string& ErrorMessage() const { return _errorMessage; }

private:
    float _percentage = 0.0f;
    std::string _errorMessage;
};

} // namespace game
