/*
 * Derives a texture's horizontal offset anew on each update from the total scaled time, so no
 * running offset is kept between frames.
 */
#include "core/Tex_scroll.h"

#include "engine/object/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace game {

void Tex_scroll::Start() {
    if (engine::Renderer* found = GetGameObject().GetComponent<engine::Renderer>()) rend = engine::MakeRef(*found);
}

void Tex_scroll::Update() {
    engine::Renderer* r = rend.Get();
    if (!r) return;
    // At 0.1 per second, 25 seconds give 2.5.
    const float o = static_cast<float>(engine::Time::ScaledTime()) * scrollSpeed;
    r->GetMaterial().SetTextureOffset(engine::Material::MAIN_TEXTURE, glm::vec2(o, 0.0f));
}

} // namespace game
