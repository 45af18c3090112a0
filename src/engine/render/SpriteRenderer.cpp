/*
 * Turns a sprite into a quad: LocalCorners lays out four corners around the pivot, and the
 * transform's matrix carries them into the world. WorldBounds takes the box around those points,
 * while Collect projects them to the screen and adds a tinted request to the render list. Both
 * start from the same corners, so a change to the layout reaches both.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"

namespace engine {

namespace {
// The order is lower left, upper left, upper right, lower right. Pivot (0.5, 0.5) and size (2, 1)
// give corners from (-1, -0.5) to (1, 0.5).
void LocalCorners(const Sprite& sprite, glm::vec2 drawSize, glm::vec3 (&corners)[4]) {
    // One non-zero side is enough for DrawSize to replace the sprite's size on both axes.
    const glm::vec2 size = (drawSize.x != 0.0f || drawSize.y != 0.0f) ? drawSize : sprite.WorldSize();
    const glm::vec2 min = -sprite.Pivot() * size;
    const glm::vec2 max = min + size;
    corners[0] = {min.x, min.y, 0.0f};
    corners[1] = {min.x, max.y, 0.0f};
    corners[2] = {max.x, max.y, 0.0f};
    corners[3] = {max.x, min.y, 0.0f};
}
} // namespace

Rect SpriteRenderer::WorldBounds() const {
    if (!_sprite) return {};
    glm::vec3 corners[4];
    LocalCorners(*_sprite, DrawSize, corners);
    const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    // Inverted limits, so the first corner sets both.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec3& corner : corners) {
        const glm::vec2 p(toWorld * glm::vec4(corner, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

void SpriteRenderer::Collect(RenderList& list, const Camera& camera) {
    if (!_sprite || !_sprite->GetTexture()) return;
    glm::vec3 local[4];
    LocalCorners(*_sprite, DrawSize, local);
    const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    glm::vec2 screen[4];
    for (int i = 0; i < 4; ++i) screen[i] = glm::vec2(camera.WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(local[i], 1.0f))));
    DrawRequest request = QuadRequest(DrawKind::Picture, screen);
    // Toggled rather than set, so a flip already in the request cancels out.
    if (FlipX) request.FlipX = !request.FlipX;
    if (FlipY) request.FlipY = !request.FlipY;
    request.Picture = _sprite->GetTexture().get();
    const Material& material = SharedMaterial();
    const glm::vec4 uv = _sprite->UvRect();
    const glm::vec2 offset = material.MainTextureOffset();
    const glm::vec2 scale = material.GetTextureScale(Material::MAIN_TEXTURE);
    request.Source = ScreenRect{uv.x + offset.x, uv.y + offset.y, uv.z * scale.x, uv.w * scale.y};
    const Color tint = material.MaterialColor;
    request.Tint = Color{SpriteColor.R * tint.R, SpriteColor.G * tint.G, SpriteColor.B * tint.B, SpriteColor.A * tint.A};
    if (request.Tint.A <= 0.0f) return;
    list.Add(request);
}

} // namespace engine
