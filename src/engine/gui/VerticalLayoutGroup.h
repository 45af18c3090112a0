#pragma once

#include "engine/gui/LayoutElement.h"
#include "engine/object/Component.h"
#include "engine/render/TextImage.h"

namespace engine {

struct RectOffset {
    float Left = 0.0f, Right = 0.0f, Top = 0.0f, Bottom = 0.0f;
};

// Lays its active children (those not ignoring layout) out top to bottom, Spacing apart inside
// the padding. With ChildControlWidth/Height it sizes them from their layout sizes (and the
// flexible share of what is left, with ChildForceExpand); otherwise it leaves their size and
// only places them. ChildAlignment places the column inside the rectangle.
// It answers its own sizes to a parent layout or a content-size fitter: the sum of its
// children's heights, spacing and padding.
//
// Per frame: laid out after LateUpdate, before drawing (and at once by LayoutRebuilder).
class VerticalLayoutGroup : public Component, public ILayoutElement {
public:
    RectOffset Padding;
    float Spacing = 0.0f;
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;
    bool ChildControlWidth = true;
    bool ChildControlHeight = true;
    bool ChildForceExpandWidth = true;
    bool ChildForceExpandHeight = false;

    float MinWidth() const override;
    float MinHeight() const override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    int LayoutPriority() const override { return 0; }

    // Places the children now.
    void SetLayout();
};

} // namespace engine
