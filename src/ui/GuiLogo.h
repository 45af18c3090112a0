#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/time/Routine.h"

namespace game {

// The maker's logo, shown for a fixed time before the scene "Loading" replaces the first scene.
class GuiLogo : public engine::Component {
public:
    // Scene setting: seconds the logo stays before the next scene is loaded.
    float TorvalineLogoTimeSeconds = 1.0f;

protected:
    void Update() override;

private:
    void EndLogo();
    engine::Routine LoadSceneProcess(std::string scene_name);

    float _elaspedTime = 0.0f;
    bool _isEndLogoProgress = false;
};

} // namespace game
