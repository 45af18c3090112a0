#include "core/Loader.h"

#include "engine/anim/Tween.h"
#include "engine/app/Application.h"

namespace game {

void Loader::Awake() {
    engine::Tween::Init();
    engine::Application::SetTargetFrameRate(60);
}

} // namespace game
