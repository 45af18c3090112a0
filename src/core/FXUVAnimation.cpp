/*
 * Sets a material's texture offset each frame from its start offset and the total time run, not
 * from the last frame's offset, so rounding in the offsets does not add up.
 */
#include "core/FXUVAnimation.h"

#include <limits>

#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace game {

void FXUVAnimation::Start() {
    m_fTime = 0.0f;
    if (m_arrvTextureScroll.empty()) return;
    materials.clear();
    m_arrvTextureOffet.clear();
    if (engine::Renderer* renderer = GetGameObject().GetComponent<engine::Renderer>()) {
        engine::Material& own = renderer->GetMaterial();
        materials.push_back(&own);
        m_arrvTextureOffet.push_back(own.MainTextureOffset());
    }
    // Also set when there is no renderer; the material list is then empty and LateUpdate moves
    // nothing.
    m_bRun = true;
}

void FXUVAnimation::LateUpdate() {
    if (!m_bRun) return;
    // The clock starts over rather than run into the top of the float range.
    const float t = m_fTime + engine::Time::DeltaTime();
    m_fTime = (t + 0.000001f >= std::numeric_limits<float>::max()) ? 0.0f : t;
    // Offsets are stored in step with the materials, so the bound on materials covers both lists.
    for (size_t i = 0; i < m_arrvTextureScroll.size() && i < materials.size(); ++i) {
        const glm::vec2 moved = m_arrvTextureScroll[i] * m_fTime;
        materials[i]->SetMainTextureOffset(m_bReverse ? m_arrvTextureOffet[i] - moved
                                                      : m_arrvTextureOffet[i] + moved);
    }
}

} // namespace game
