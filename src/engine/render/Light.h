#pragma once

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

// A light of the 2D scene, drawn as a soft round glow added over what lies below it, Range world
// units in radius around its object. Its strength follows Intensity smoothly: the glow's centre
// carries 1 - e^-intensity of the light's colour (0 shows nothing, 1 about two thirds, 2.3 nine
// tenths), so a flickering intensity is seen as a flickering glow.
class Light : public Renderer {
public:
    Color LightColor;
    float Intensity = 1.0f;
    float Range = 1.0f;

    void Collect(RenderList& list, const Camera& camera) override;
};

} // namespace engine
