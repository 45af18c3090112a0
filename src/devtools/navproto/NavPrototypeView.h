#pragma once

#include "engine/render/Renderer.h"

namespace game {

// Draws the navigation prototype from above in plain shapes: every box collider of the scene as
// its footprint (ground, walls, water), the off-mesh links as dotted
// lines and the agents as squares that grow with their height above the ground.
class NavPrototypeView : public engine::Renderer {
public:
    void Collect(engine::RenderList& list, const engine::Camera& camera) override;
};

} // namespace game
