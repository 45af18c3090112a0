/*
 * Emits one quad over the element's whole rectangle, textured when a picture is set and plain
 * otherwise, or none at zero alpha.
 */
#include "engine/gui/RawImage.h"

#include "engine/render/RenderList.h"

namespace engine {

void RawImage::Collect(RenderList& list, const UiDrawContext& context) {
    DrawRequest request = MakeRequest(_texture ? DrawKind::Picture : DrawKind::Fill, context);
    if (request.Tint.A <= 0.0f) return;
    if (_texture) {
        request.Picture = _texture.get();
        request.Source = ScreenRect{UvRect.x, UvRect.y, UvRect.z, UvRect.w};
    }
    list.Add(request);
}

} // namespace engine
