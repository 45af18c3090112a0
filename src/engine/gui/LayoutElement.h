#pragma once

#include "engine/object/Component.h"

namespace engine {

// What a layout asks of an element: its smallest, preferred and flexible sizes. A value below 0
// means the element has no say on that size. Texts and images answer from their content; a
// LayoutElement component sets them by hand and wins over the content.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float MinWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    // Higher answers first when several components of one element answer.
    virtual int LayoutPriority() const { return 0; }
};

class LayoutElement : public Component, public ILayoutElement {
public:
    // Left out of its parent's layout altogether.
    bool IgnoreLayout = false;
    float Min_Width = -1.0f, Min_Height = -1.0f;
    float Preferred_Width = -1.0f, Preferred_Height = -1.0f;
    float Flexible_Width = -1.0f, Flexible_Height = -1.0f;

    float MinWidth() const override { return Min_Width; }
    float MinHeight() const override { return Min_Height; }
    float PreferredWidth() const override { return Preferred_Width; }
    float PreferredHeight() const override { return Preferred_Height; }
    float FlexibleWidth() const override { return Flexible_Width; }
    float FlexibleHeight() const override { return Flexible_Height; }
    int LayoutPriority() const override { return 1; }
};

class RectTransform;

// The sizes an element asks for, from every component that answers (the highest priority with
// a say on each size wins, the larger size among equal priorities; none: 0).
struct LayoutSizes {
    float Min = 0.0f;
    float Preferred = 0.0f;
    float Flexible = 0.0f;
};
enum class Axis { Horizontal, Vertical };
LayoutSizes GetLayoutSizes(const RectTransform& rect, Axis axis);

} // namespace engine
