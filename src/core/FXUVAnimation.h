#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/object/Component.h"

namespace engine {
class Material;
}

namespace game {

// Scrolls the main textures of its renderer's own materials at fixed speeds, in scaled game time,
// from the offsets they had when it started. Used on cloud and water strips.
//
// Start takes the renderer's own material copies and their start offsets (and stays idle for good
// when no speed is set); LateUpdate, after every Update, advances the clock and sets the offsets.
// Our renderers carry one material each: speeds beyond the first have no material to move and are
// left alone.
class FXUVAnimation : public engine::Component {
public:
    bool m_bReverse = false;
    std::vector<glm::vec2> m_arrvTextureScroll;

    float Time() const { return m_fTime; }
    bool Running() const { return m_bRun; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    std::vector<glm::vec2> m_arrvTextureOffet;
    float m_fTime = 0.0f;
    bool m_bRun = false;
    std::vector<engine::Material*> materials;
};

} // namespace game
