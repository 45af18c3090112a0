#pragma once

#include <string>
#include <string_view>

#include "engine/gui/Graphic.h"
#include "engine/gui/LayoutElement.h"
#include "engine/render/TextImage.h"

namespace engine {

// A text in the element's rectangle: UTF-8 (Hangul and Latin mix freely), in NanumSquareRound at
// a size in canvas units, aligned, wrapped at the rectangle's width or left on one line, with an
// optional outline. Its picture is rasterised at the size it shows on screen and made again only
// when the string, size, colour, outline, alignment or the box on screen changes; a frame that
// changes none of them rasterises nothing. While its size on screen changes from frame to frame
// (a punch, a pop-in) the picture it has is drawn scaled, when that needs it grown by no more
// than MAX_STAND_IN_GROWTH, and it is made again at the size it comes to rest at.
class Text : public Graphic, public ILayoutElement {
public:
    static constexpr float MAX_STAND_IN_GROWTH = 1.25f;

    Text();

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    FontStyle Style = FontStyle::Regular;
    int FontSize = 32;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    TextWrap HorizontalOverflow = TextWrap::Wrap;
    float LineSpacing = 1.0f;
    // Outline width in canvas units (0: none) and colour.
    float OutlineWidth = 0.0f;
    Color OutlineColor{0.0f, 0.0f, 0.0f, 1.0f};

    // The unwrapped width and the height at the rectangle's width, in canvas units.
    float PreferredWidth() const override;
    float PreferredHeight() const override;

    // The cached picture (tests look at its rebuild count).
    const TextImage& Image() const { return _image; }

    void Collect(RenderList& list, const UiDrawContext& context) override;

private:
    TextSettings MeasureSettings() const;
    float CachedMeasure(int wrapWidth, bool height) const;

    std::string _text;
    TextImage _image;
    // The last measure, kept because layouts ask every frame.
    mutable TextSettings _measured;
    mutable int _measuredWrap = -2;
    mutable glm::ivec2 _measuredSize{0};
    // Reused each frame so that comparing settings allocates nothing once the string fits.
    TextSettings _scratch;
    // Screen pixels per canvas unit at the last frame, and where the picture was made.
    float _lastScale = 0.0f;
    float _imageScale = 0.0f;
};

} // namespace engine
