#include "ui/WindowPopIn.h"

#include "engine/anim/Tween.h"
#include "engine/gui/ShowWhenReady.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace game {

void WindowPopIn::OnEnable() {
    GetTransform().SetLocalScale(glm::vec3(START_SCALE));
    _playing = false;
}

void WindowPopIn::Update() {
    if (_playing) return;
    if (const auto* gate = GetGameObject().GetComponentInParent<engine::ShowWhenReady>(); gate && !gate->IsShown())
        return;
    _playing = true;
    engine::Tween::Scale(GetTransform(), 1.0f, DURATION_SECONDS)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(engine::TweenTime::Unscaled);
}

} // namespace game
