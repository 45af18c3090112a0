#include "ui/WindowPopIn.h"

#include "engine/anim/Tween.h"
#include "engine/object/Transform.h"

namespace game {

void WindowPopIn::OnEnable() {
    engine::Transform& transform = GetTransform();
    transform.SetLocalScale(glm::vec3(START_SCALE));
    engine::Tween::Scale(transform, 1.0f, DURATION_SECONDS)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(engine::TweenTime::Unscaled);
}

} // namespace game
