/*
 * Turns a light into a single glow request, with its size measured on the screen through the
 * camera and its strength carried in the tint's alpha.
 */
#include "engine/render/Light.h"

#include <cmath>

#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"

namespace engine {

void Light::Collect(RenderList& list, const Camera& camera) {
    const float strength = Intensity > 0.0f ? 1.0f - std::exp(-Intensity) : 0.0f;
    if (strength <= 0.0f || Range <= 0.0f) return;
    const glm::vec3 centre = GetTransform().Position();
    const glm::vec2 middle(camera.WorldToScreenPoint(centre));
    // Stepping along the camera's right axis stays in the view plane however the camera is turned.
    // At size 5 on a 540 x 960 screen, a range of 1 becomes 96 pixels.
    const glm::vec2 edge(camera.WorldToScreenPoint(centre + camera.Right() * Range));
    const float radius = glm::length(edge - middle);
    if (radius <= 0.0f) return;
    DrawRequest request;
    request.Kind = DrawKind::Glow;
    request.Destination = ScreenRect{middle.x - radius, middle.y - radius, 2.0f * radius, 2.0f * radius};
    request.Tint = Color{LightColor.R, LightColor.G, LightColor.B, LightColor.A * strength};
    list.Add(request);
}

} // namespace engine
