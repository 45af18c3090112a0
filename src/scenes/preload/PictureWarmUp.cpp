#include "scenes/preload/PictureWarmUp.h"

#include <cmath>

#include "core/CoreManager.h"
#include "engine/render/Camera.h"

namespace game {

void PictureWarmUp::SetPictures(std::vector<engine::SpritePtr> pictures, glm::vec2 worldSize) {
    _pictures = std::move(pictures);
    _worldSize = worldSize;
    _next = 0;
    SetEnabled(!IsDone());
}

void PictureWarmUp::Update() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    // Not while the start-up runs: its loading screen still fades out, and the lobby should show
    // as soon as it can. The player's first seconds in the lobby leave time enough.
    if (const CoreManager* core = CoreManager::Instance(); core && core->IsLoadingProcess()) return;
    if (IsDone()) {
        SetEnabled(false);
        return;
    }
    const engine::SpritePtr& picture = _pictures[_next++];
    if (picture && picture->GetTexture()) {
        // The same pixel size the painter asks for when it draws the picture at this world size.
        const glm::vec3 origin = camera->WorldToScreenPoint(glm::vec3(0.0f));
        const glm::vec3 corner = camera->WorldToScreenPoint(glm::vec3(_worldSize, 0.0f));
        const int width = static_cast<int>(std::lround(std::fabs(corner.x - origin.x)));
        const int height = static_cast<int>(std::lround(std::fabs(corner.y - origin.y)));
        picture->GetTexture()->Prepare(width, height);
    }
    if (IsDone()) SetEnabled(false);
}

} // namespace game
