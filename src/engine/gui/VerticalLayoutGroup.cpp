/*
 * Stacks a group's children in a column and reports the column's size to whoever lays out the
 * group. One filter picks the children that take part, and both the measuring and the placing go
 * through it, so they agree on the set. Placing takes two passes: the first fixes widths and adds
 * up heights, the second shares out spare height and sets positions. Heights are counted downwards
 * from the top edge and negated when they become anchored positions.
 */
#include "engine/gui/VerticalLayoutGroup.h"

#include <algorithm>

#include "engine/gui/RectTransform.h"
#include "engine/object/GameObject.h"

namespace engine {

namespace {

// Gives null for a child that takes no part: inactive, about to be destroyed, without a
// RectTransform, or told to ignore layout. A disabled LayoutElement does not exclude its child.
RectTransform* LaidOut(const GameObject& child) {
    if (!child.ActiveSelf() || child.IsPendingDestroy()) return nullptr;
    auto* rect = dynamic_cast<RectTransform*>(&child.GetTransform());
    if (!rect) return nullptr;
    if (const auto* manual = child.GetComponent<LayoutElement>(); manual && manual->Enabled() && manual->IgnoreLayout)
        return nullptr;
    return rect;
}

// The share of the free width left of a child: 0 at the left, 0.5 centred, 1 at the right.
float HorizontalFraction(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: return 0.5f;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return 1.0f;
    default: return 0.0f;
    }
}

// The share of the free height above the column, so the lower anchors give 1 and the upper ones 0.
float VerticalFraction(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight: return 0.5f;
    case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 1.0f;
    default: return 0.0f;
    }
}

} // namespace

// The widest child decides, since children never stand side by side; with none, the padding alone
// remains. A child whose width is not controlled counts with its current one.
float VerticalLayoutGroup::MinWidth() const {
    float widest = 0.0f;
    for (const auto& child : GetGameObject().Children())
        if (RectTransform* rect = LaidOut(*child))
            widest = std::max(widest, ChildControlWidth ? GetLayoutSizes(*rect, Axis::Horizontal).Min : rect->GetRect().Width);
    return Padding.Left + Padding.Right + widest;
}

float VerticalLayoutGroup::PreferredWidth() const {
    float widest = 0.0f;
    for (const auto& child : GetGameObject().Children())
        if (RectTransform* rect = LaidOut(*child))
            widest = std::max(widest, ChildControlWidth ? GetLayoutSizes(*rect, Axis::Horizontal).Preferred
                                                        : rect->GetRect().Width);
    return Padding.Left + Padding.Right + widest;
}

float VerticalLayoutGroup::MinHeight() const {
    float total = 0.0f;
    int count = 0;
    for (const auto& child : GetGameObject().Children())
        if (RectTransform* rect = LaidOut(*child)) {
            total += ChildControlHeight ? GetLayoutSizes(*rect, Axis::Vertical).Min : rect->GetRect().Height;
            ++count;
        }
    // Spacing falls between children only: three of height 40 with spacing 10 take 120 + 20. The
    // max keeps an empty group from subtracting a gap.
    return Padding.Top + Padding.Bottom + total + Spacing * std::max(0, count - 1);
}

float VerticalLayoutGroup::PreferredHeight() const {
    float total = 0.0f;
    int count = 0;
    for (const auto& child : GetGameObject().Children())
        if (RectTransform* rect = LaidOut(*child)) {
            total += ChildControlHeight ? GetLayoutSizes(*rect, Axis::Vertical).Preferred : rect->GetRect().Height;
            ++count;
        }
    return Padding.Top + Padding.Bottom + total + Spacing * std::max(0, count - 1);
}

void VerticalLayoutGroup::SetLayout() {
    RectTransform& own = EnsureRectTransform(GetGameObject());
    const Rect area = own.GetRect();
    const float innerWidth = std::max(0.0f, area.Width - Padding.Left - Padding.Right);
    const float innerHeight = std::max(0.0f, area.Height - Padding.Top - Padding.Bottom);

    // Widths first: a wrapped text's height follows its width.
    float total = 0.0f, flexibleTotal = 0.0f;
    int count = 0;
    for (const auto& child : GetGameObject().Children()) {
        RectTransform* rect = LaidOut(*child);
        if (!rect) continue;
        // Read before the anchors change, because the width may depend on them; an uncontrolled
        // child gets this value back as its size.
        const float width = rect->GetRect().Width;
        if (ChildControlWidth) {
            const LayoutSizes sizes = GetLayoutSizes(*rect, Axis::Horizontal);
            // An expanding child fills the inner width but never goes below its minimum. The
            // others get their preferred width within bounds, whose upper end is raised to the
            // minimum because std::clamp needs ordered bounds: inner width 100, minimum 120 and
            // preferred 150 give 120.
            const float w = (ChildForceExpandWidth || sizes.Flexible > 0.0f)
                                ? std::max(innerWidth, sizes.Min)
                                : std::clamp(sizes.Preferred, sizes.Min, std::max(sizes.Min, innerWidth));
            rect->SetAnchorMin({0.0f, 1.0f});
            rect->SetAnchorMax({0.0f, 1.0f});
            rect->SetSizeDelta({w, rect->SizeDelta().y});
        } else {
            rect->SetAnchorMin({0.0f, 1.0f});
            rect->SetAnchorMax({0.0f, 1.0f});
            rect->SetSizeDelta({width, rect->SizeDelta().y});
        }
        if (ChildControlHeight) {
            const LayoutSizes sizes = GetLayoutSizes(*rect, Axis::Vertical);
            total += sizes.Preferred;
            // Forced expansion gives each child a weight of at least 1, so one with no flexible
            // size still gets a share.
            flexibleTotal += ChildForceExpandHeight ? std::max(1.0f, sizes.Flexible) : sizes.Flexible;
        } else {
            total += rect->GetRect().Height;
        }
        ++count;
    }
    if (count == 0) return;
    total += Spacing * (count - 1);
    // Spare height goes to the children only if some weight exists; otherwise it stays free for
    // the alignment below. With 300 inside, 200 used and weights 1 and 3, the children gain 25 and
    // 75.
    const float extra = ChildControlHeight && flexibleTotal > 0.0f ? std::max(0.0f, innerHeight - total) : 0.0f;
    const float used = total + extra;
    // A column taller than the inner height starts at the top padding whatever the alignment, and
    // runs over at the bottom.
    float y = Padding.Top + std::max(0.0f, innerHeight - used) * VerticalFraction(ChildAlignment);

    for (const auto& child : GetGameObject().Children()) {
        RectTransform* rect = LaidOut(*child);
        if (!rect) continue;
        float h = rect->GetRect().Height;
        if (ChildControlHeight) {
            const LayoutSizes sizes = GetLayoutSizes(*rect, Axis::Vertical);
            // Must be the same formula as in the first pass, or the shares would not add up to the
            // spare height.
            const float weight = ChildForceExpandHeight ? std::max(1.0f, sizes.Flexible) : sizes.Flexible;
            h = sizes.Preferred + (flexibleTotal > 0.0f ? extra * weight / flexibleTotal : 0.0f);
            rect->SetSizeDelta({rect->SizeDelta().x, h});
        }
        const float w = rect->SizeDelta().x;
        const float x = Padding.Left + (innerWidth - w) * HorizontalFraction(ChildAlignment);
        const glm::vec2 pivot = rect->Pivot();
        // The position is that of the pivot, whose y counts from the child's bottom: with y 10,
        // height 40 and pivot 0.5 it is -(10 + 20) = -30.
        rect->SetAnchoredPosition({x + w * pivot.x, -(y + h * (1.0f - pivot.y))});
        y += h + Spacing;
    }
}

} // namespace engine
