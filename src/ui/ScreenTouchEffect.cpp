/*
 * Readies a pooled touch effect for each use: base set-up first, then lifespan, scale and sound.
 */
#include "ui/ScreenTouchEffect.h"

#include "engine/audio/AudioPackage.h"
#include "ui/UiSounds.h"

namespace game {

void ScreenTouchEffect::Use(engine::GameObject* parent) {
    ObjectPoolEntry::Use(parent);
    AssignLifespan(LIFESPAN_SECONDS);
    ResetLocalScale();
    engine::AudioPackage::PlaySoundOnce(UiSounds::CLICK);
}

} // namespace game
