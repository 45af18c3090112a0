/*
 * Measures a text for layouts and hands its picture to the render list. Measuring works in canvas
 * units and drawing in screen pixels, so each fills its own settings and keeps its own cached
 * result. Setting the string or a public field only stores it: the next measure or Collect
 * compares its settings with the cached ones and redoes the work where they differ. Collect also
 * remembers the scale of the last frame, which lets it stretch the old picture while the size is
 * in motion.
 */
#include "engine/gui/Text.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/gui/RectTransform.h"
#include "engine/render/RenderList.h"

namespace engine {

Text::Text() { RaycastTarget = false; }

void Text::SetText(std::string_view text) {
    if (_text == text) return;
    _text.assign(text);
}

// Fills only what affects the measured size; colours, alignment and box keep their defaults. An
// outline thinner than half a unit still counts as 1, so 0.3 gives 1 and not 0.
TextSettings Text::MeasureSettings() const {
    TextSettings settings;
    settings.Text = _text;
    settings.Style = Style;
    settings.PixelSize = FontSize;
    settings.LineSpacing = LineSpacing;
    settings.OutlineWidth = OutlineWidth > 0.0f ? std::max(1, static_cast<int>(std::lround(OutlineWidth))) : 0;
    settings.Wrapping = HorizontalOverflow;
    return settings;
}

// Holds one result, for the last settings and wrap width together. The stored wrap starts at -2,
// which neither caller passes, so the first call always measures. Width and height come from the
// same measurement.
float Text::CachedMeasure(int wrapWidth, bool height) const {
    // Comparing in place keeps a frame that changes nothing free of copies.
    const bool same = _measuredWrap == wrapWidth && _measured.Text == _text && _measured.Style == Style &&
                      _measured.PixelSize == FontSize && _measured.LineSpacing == LineSpacing &&
                      _measured.OutlineWidth == (OutlineWidth > 0.0f ? std::max(1, static_cast<int>(std::lround(OutlineWidth))) : 0);
    if (!same) {
        _measured = MeasureSettings();
        _measuredWrap = wrapWidth;
        _measuredSize = TextImage::Measure(_measured, wrapWidth);
    }
    return static_cast<float>(height ? _measuredSize.y : _measuredSize.x);
}

float Text::PreferredWidth() const { return CachedMeasure(0, false); }

float Text::PreferredHeight() const {
    const int wrap = HorizontalOverflow == TextWrap::Wrap
                         ? std::max(0, static_cast<int>(std::lround(GetRectTransform().GetRect().Width)))
                         : 0;
    return CachedMeasure(wrap, true);
}

namespace {
// The same text but for what follows the size on screen.
bool SameButForSize(const TextSettings& made, const TextSettings& wanted) {
    return made.Text == wanted.Text && made.Style == wanted.Style && made.TextColor == wanted.TextColor &&
           made.Alignment == wanted.Alignment && made.Wrapping == wanted.Wrapping &&
           made.LineSpacing == wanted.LineSpacing && (made.OutlineWidth > 0) == (wanted.OutlineWidth > 0) &&
           made.OutlineColor == wanted.OutlineColor;
}
} // namespace

// Draws nothing for an empty string, a fully transparent colour or a collapsed rectangle, and
// leaves before any picture is made for them.
void Text::Collect(RenderList& list, const UiDrawContext& context) {
    if (_text.empty()) return;
    const float alpha = GraphicColor.A * context.Alpha;
    if (alpha <= 0.0f) return;
    glm::vec2 corners[4];
    ScreenCorners(context, corners);
    const Rect rect = GetRectTransform().GetRect();
    // Corner 0 is the origin, corner 1 lies up from it and corner 3 across, so the lengths stay
    // right for a rotated element.
    const glm::vec2 across = corners[3] - corners[0], up = corners[1] - corners[0];
    const float width = glm::length(across), height = glm::length(up);
    // Screen pixels per canvas unit: the text is rasterised at the size it shows.
    const float scale = rect.Height > 0.0f ? height / rect.Height : rect.Width > 0.0f ? width / rect.Width : 1.0f;
    if (scale <= 0.0f) return;

    TextSettings& settings = _scratch;
    settings.Text = _text;
    settings.Style = Style;
    settings.PixelSize = std::max(1, static_cast<int>(std::lround(FontSize * scale)));
    // The picture is made opaque and the alpha goes into the request's tint, so a fade needs no
    // new picture.
    settings.TextColor = Color{GraphicColor.R, GraphicColor.G, GraphicColor.B, 1.0f};
    settings.Alignment = Alignment;
    settings.Wrapping = HorizontalOverflow;
    settings.Box = glm::ivec2(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
    settings.LineSpacing = LineSpacing;
    settings.OutlineWidth = OutlineWidth > 0.0f ? std::max(1, static_cast<int>(std::lround(OutlineWidth * scale))) : 0;
    settings.OutlineColor = OutlineColor;
    // A size that moves since the last frame is drawn from the picture at hand; making it anew
    // each frame of the motion would cost every frame a rasterisation.
    const bool moving = scale != _lastScale;
    _lastScale = scale;
    float drawn = 1.0f;
    // A picture made at scale 1.0 is drawn 1.2 times larger at scale 1.2, but at 1.3 it passes the
    // limit and is made anew. Shrinking has no limit. Once two frames in a row have the same
    // scale, this branch is skipped and the picture is made at its final size.
    if (moving && _image.Surface() && _imageScale > 0.0f && scale / _imageScale <= MAX_STAND_IN_GROWTH &&
        SameButForSize(_image.Settings(), settings)) {
        drawn = scale / _imageScale;
    } else if (!_image.Matches(settings)) {
        // Under a window held back until it is ready, texts are made a share a frame.
        if (context.Held && !list.MayMakeHeld()) return;
        const auto start = std::chrono::steady_clock::now();
        _image.Update(settings);
        _imageScale = scale;
        // Reports the seconds spent, so the list can weigh them when the next held text asks for
        // its turn.
        if (context.Held) list.MadeHeld(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (!_image.Surface()) return;

    const glm::vec2 ax = width > 0.0f ? across / width : glm::vec2(1.0f, 0.0f);
    const glm::vec2 ay = height > 0.0f ? up / height : glm::vec2(0.0f, 1.0f);
    const glm::vec2 size = glm::vec2(_image.Size()) * drawn;
    const glm::vec2 offset = _image.OffsetInBox() * drawn;
    const glm::vec2 origin = corners[0] + ax * offset.x + ay * offset.y;
    const glm::vec2 quad[4] = {origin, origin + ay * size.y, origin + ax * size.x + ay * size.y, origin + ax * size.x};
    DrawRequest request = QuadRequest(DrawKind::Text, quad);
    // Whole pixels keep the glyphs as sharp as they were rasterised.
    if (request.Rotation == 0.0f) {
        request.Destination.X = std::round(request.Destination.X);
        request.Destination.Y = std::round(request.Destination.Y);
    }
    // The request points at this object's own picture, so the text must outlive the use of the
    // list.
    request.TextPicture = &_image;
    request.Tint = Color{1.0f, 1.0f, 1.0f, alpha};
    request.Clip = context.Clip;
    list.Add(request);
}

} // namespace engine
