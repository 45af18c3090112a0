#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Image;
}

namespace game {

// The maker's logo, shown for a fixed time before the scene "Loading" replaces the first scene.
class GuiLogo : public engine::Component {
public:
    // Scene setting: seconds the logo stays before the next scene is loaded.
    float TorvalineLogoTimeSeconds = 1.0f;
    // Scene setting: the logo picture. The logo screen only shows it; the code leaves it alone.
    void SetImageLogo(engine::Image* image);

protected:
    void Update() override;

private:
    void EndLogo();
    engine::Routine LoadSceneProcess(std::string scene_name);

    engine::Ref<engine::Image> _imgLogo;
    float _elaspedTime = 0.0f;
    bool _isEndLogoProgress = false;
};

} // namespace game
