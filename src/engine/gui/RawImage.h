#pragma once

#include "engine/gui/Graphic.h"
#include "engine/render/Texture.h"

namespace engine {

// A whole picture (a sprite's texture) over the element's rectangle; UvRect picks the part shown
// as fractions of the picture (x, y, width, height), repeating outside 0..1.
class RawImage : public Graphic {
public:
    const TexturePtr& GetTexture() const { return _texture; }
    void SetTexture(TexturePtr texture) { _texture = std::move(texture); }
    glm::vec4 UvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void Collect(RenderList& list, const UiDrawContext& context) override;

private:
    TexturePtr _texture;
};

} // namespace engine
