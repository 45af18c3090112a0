#pragma once

#include "engine/gui/Graphic.h"
#include "engine/gui/LayoutElement.h"
#include "engine/render/Sprite.h"

namespace engine {

// A sprite (or a plain colour without one) stretched over the element's rectangle, tinted.
// A filled image draws only the part FillAmount (0..1) gives, from its fill origin: a partial bar.
class Image : public Graphic, public ILayoutElement {
public:
    enum class ImageType { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };
    // Horizontal fills start at the left (0) or right (1); vertical at the bottom (0) or top (1).
    enum class FillOrigin { Start = 0, End = 1 };

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

    ImageType Type = ImageType::Simple;
    FillMethod Method = FillMethod::Horizontal;
    FillOrigin Origin = FillOrigin::Start;
    // Keeps the sprite's width to height inside the rectangle, centred.
    bool PreserveAspect = false;

    float FillAmount() const { return _fillAmount; }
    // Kept within 0..1.
    void SetFillAmount(float amount);

    // The sprite's pixel size as the preferred size (Canvas units).
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Collect(RenderList& list, const UiDrawContext& context) override;

private:
    SpritePtr _sprite;
    float _fillAmount = 1.0f;
};

} // namespace engine
