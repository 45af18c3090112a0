/*
 * Draws a sprite, or a plain fill without one, as at most one quad per Collect. The quad starts as
 * the whole rectangle, is narrowed to the sprite's aspect and then cut to the fill amount, with
 * the texture coordinates cut alongside. MakeRequest places what remains on screen.
 */
#include "engine/gui/Image.h"

#include <algorithm>

#include "engine/gui/RectTransform.h"
#include "engine/render/RenderList.h"

namespace engine {

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

// Without a sprite the answer is 0, which counts as a size, where -1 would mean no say.
float Image::PreferredWidth() const { return _sprite ? _sprite->PixelRect().z : 0.0f; }
float Image::PreferredHeight() const { return _sprite ? _sprite->PixelRect().w : 0.0f; }

void Image::SetNativeSize() {
    if (!_sprite) return;
    RectTransform& rect = GetRectTransform();
    // With both anchors on one point the parent's size adds nothing, so SizeDelta is the whole
    // size.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta({_sprite->PixelRect().z, _sprite->PixelRect().w});
}

void Image::Collect(RenderList& list, const UiDrawContext& context) {
    ScreenRect part{0.0f, 0.0f, 1.0f, 1.0f};
    if (PreserveAspect && _sprite && _sprite->PixelRect().w > 0.0f) {
        const Rect r = GetRectTransform().GetRect();
        const float aspect = _sprite->PixelRect().z / _sprite->PixelRect().w;
        if (r.Width > 0.0f && r.Height > 0.0f) {
            if (r.Width / r.Height > aspect) {
                // A square sprite in a 200 by 100 rectangle gets w 0.5 and starts at 0.25.
                const float w = aspect * r.Height / r.Width;
                part = {(1.0f - w) * 0.5f, 0.0f, w, 1.0f};
            } else {
                const float h = r.Width / aspect / r.Height;
                part = {0.0f, (1.0f - h) * 0.5f, 1.0f, h};
            }
        }
    }
    glm::vec4 uv = _sprite ? _sprite->UvRect() : glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
    if (Type == ImageType::Filled) {
        if (_fillAmount <= 0.0f) return;
        const bool fromEnd = Origin == FillOrigin::End;
        if (Method == FillMethod::Horizontal) {
            const float w = part.Width * _fillAmount;
            if (fromEnd) {
                // The starts move before the sizes shrink, as both shifts need the full sizes: a
                // part from 0.25 to 0.75 filled to 0.25 from the end gives w 0.125 and X 0.625.
                part.X += part.Width - w;
                uv.x += uv.z * (1.0f - _fillAmount);
            }
            part.Width = w;
            uv.z *= _fillAmount;
        } else {
            const float h = part.Height * _fillAmount;
            if (fromEnd) {
                part.Y += part.Height - h;
                uv.y += uv.w * (1.0f - _fillAmount);
            }
            part.Height = h;
            uv.w *= _fillAmount;
        }
    }
    DrawRequest request = MakeRequest(_sprite ? DrawKind::Picture : DrawKind::Fill, context, part);
    if (request.Tint.A <= 0.0f) return;
    if (_sprite) {
        request.Picture = _sprite->GetTexture().get();
        request.Source = ScreenRect{uv.x, uv.y, uv.z, uv.w};
    }
    list.Add(request);
}

} // namespace engine
