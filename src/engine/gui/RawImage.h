#pragma once

#include "engine/gui/Graphic.h"
#include "engine/render/Picture.h"

namespace engine {

// A whole picture (a sprite's texture) over the element's rectangle; UvRect picks the part shown
// as fractions of the picture (x, y, width, height), repeating outside 0..1.
class RawImage : public Graphic {
public:
    const PicturePtr& GetTexture() const { return _texture; }
    void SetTexture(PicturePtr texture) { _texture = std::move(texture); }
    glm::vec4 UvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void Collect(RenderList& list, const UiDrawContext& context) override;

private:
    PicturePtr _texture;
};

} // namespace engine
