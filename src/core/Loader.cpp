/*
 * Starts the tweening package and sets a 60 frames per second target.
 */
#include "core/Loader.h"

#include "engine/anim/Tween.h"
#include "engine/system/Application.h"

namespace game {

void Loader::Awake() {
    engine::Tween::Init();
    engine::Application::SetTargetFrameRate(60);
}

} // namespace game
