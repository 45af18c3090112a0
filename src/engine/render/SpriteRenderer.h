#pragma once

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite in the world at its object's position, rotation (about the view axis) and scale,
// about the sprite's pivot, tinted by Color (whose alpha is the opacity). The sprite's size in
// world units is its pixel size over its pixels per unit, unless DrawSize is set.
// The material's "_MainTex" offset shifts the picture inside its rectangle, repeating it.
class SpriteRenderer : public Renderer {
public:
    Color SpriteColor;
    bool FlipX = false;
    bool FlipY = false;

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

    // A size in world units in place of the sprite's own (0, 0: the sprite's).
    glm::vec2 DrawSize{0.0f};

    // The world-space bounds of what it draws (axis aligned, around the rotated sprite).
    Rect WorldBounds() const;

    void Collect(RenderList& list, const Camera& camera) override;

private:
    SpritePtr _sprite;
};

} // namespace engine
