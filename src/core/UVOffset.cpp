/*
 * Scrolls a texture along one chosen axis, with the offset computed from total scaled time.
 */
#include "core/UVOffset.h"

#include "engine/object/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace game {

void UVOffset::Start() {
    if (engine::Renderer* found = GetGameObject().GetComponent<engine::Renderer>()) renderer = engine::MakeRef(*found);
}

void UVOffset::Update() {
    engine::Renderer* r = renderer.Get();
    if (!r) return;
    const float o = static_cast<float>(engine::Time::ScaledTime()) * scrollSpeed;
    // At speed 0.5, 3 seconds give (1.5, 0) with scrollY set and (0, 1.5) with it clear.
    r->GetMaterial().SetTextureOffset(engine::Material::MAIN_TEXTURE, scrollY ? glm::vec2(o, 0.0f) : glm::vec2(0.0f, o));
}

} // namespace game
