/*
 * Sizes elements to their content and runs layout over whole trees. LayoutRebuilder visits an
 * element and its active descendants, parents first, letting each enabled fitter set its size
 * before the layout group on the same object places its children.
 */
#include "engine/gui/ContentSizeFitter.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/LayoutElement.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/VerticalLayoutGroup.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderList.h"

namespace engine {

namespace {

// Sets the size along one axis, leaving the anchors where they are.
void SetSize(RectTransform& rect, Axis axis, float size) {
    // The rectangle's size is the parent's size times the anchor span, plus the delta. For 300
    // units in a parent of 400 with anchors at 0.25 and 0.75, the delta is 300 - 200 = 100.
    // Without a parent rectangle the delta is the size itself.
    const int i = axis == Axis::Horizontal ? 0 : 1;
    float parentSize = 0.0f;
    if (const RectTransform* parent = rect.ParentRect()) parentSize = parent->GetRect().Size()[i];
    glm::vec2 delta = rect.SizeDelta();
    delta[i] = size - parentSize * (rect.AnchorMax()[i] - rect.AnchorMin()[i]);
    rect.SetSizeDelta(delta);
}

void Visit(GameObject& object) {
    // An inactive or dying object hides its whole subtree from the pass.
    if (!object.ActiveSelf() || object.IsPendingDestroy()) return;
    if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) fitter->SetLayout();
    if (auto* group = object.GetComponent<VerticalLayoutGroup>(); group && group->Enabled()) group->SetLayout();
    for (size_t i = 0; i < object.Children().size(); ++i) Visit(*object.Children()[i]);
}

} // namespace

void ContentSizeFitter::SetLayout() {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) return;
    if (HorizontalFit != FitMode::Unconstrained) {
        const LayoutSizes sizes = GetLayoutSizes(*rect, Axis::Horizontal);
        SetSize(*rect, Axis::Horizontal, HorizontalFit == FitMode::MinSize ? sizes.Min : sizes.Preferred);
    }
    if (VerticalFit != FitMode::Unconstrained) {
        // Asked for after the new width is set, so a height that depends on the width can use it.
        const LayoutSizes sizes = GetLayoutSizes(*rect, Axis::Vertical);
        SetSize(*rect, Axis::Vertical, VerticalFit == FitMode::MinSize ? sizes.Min : sizes.Preferred);
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    // Twice: the first pass gives wrapped texts their widths, the second their heights.
    Visit(root.GetGameObject());
    Visit(root.GetGameObject());
}

void LayoutRebuilder::RebuildAll() {
    RenderList* list = RenderList::Current();
    if (!list) return;
    for (Canvas* canvas : list->RootCanvases()) ForceRebuildLayoutImmediate(canvas->GetRectTransform());
}

} // namespace engine
