#include "core/DestroySelf.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

namespace game {

void DestroySelf::OnEnable() { _timer = 0.0f; }

void DestroySelf::Update() {
    _timer += engine::Time::UnscaledDeltaTime();
    if (_timer <= DestroyTime) return;
    // A mode the scene set to some other number acts not at all; the count still starts over.
    if (Mode == ModeType::Disable) GetGameObject().SetActive(false);
    else if (Mode == ModeType::Destroy) engine::Destroy(GetGameObject());
    _timer = 0.0f;
}

} // namespace game
