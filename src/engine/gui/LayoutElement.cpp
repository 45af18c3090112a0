#include "engine/gui/LayoutElement.h"

#include "engine/gui/RectTransform.h"
#include "engine/object/GameObject.h"

namespace engine {

LayoutSizes GetLayoutSizes(const RectTransform& rect, Axis axis) {
    LayoutSizes sizes;
    int minPriority = -1000, preferredPriority = -1000, flexiblePriority = -1000;
    const bool horizontal = axis == Axis::Horizontal;
    for (const auto& component : rect.GetGameObject().Components()) {
        if (!component->Enabled()) continue;
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        if (!element) continue;
        if (auto* manual = dynamic_cast<LayoutElement*>(component.get()); manual && manual->IgnoreLayout) continue;
        const int priority = element->LayoutPriority();
        const float min = horizontal ? element->MinWidth() : element->MinHeight();
        const float preferred = horizontal ? element->PreferredWidth() : element->PreferredHeight();
        const float flexible = horizontal ? element->FlexibleWidth() : element->FlexibleHeight();
        if (min >= 0.0f && priority > minPriority) {
            sizes.Min = min;
            minPriority = priority;
        }
        if (preferred >= 0.0f && priority > preferredPriority) {
            sizes.Preferred = preferred;
            preferredPriority = priority;
        }
        if (flexible >= 0.0f && priority > flexiblePriority) {
            sizes.Flexible = flexible;
            flexiblePriority = priority;
        }
    }
    if (sizes.Preferred < sizes.Min) sizes.Preferred = sizes.Min;
    return sizes;
}

} // namespace engine
