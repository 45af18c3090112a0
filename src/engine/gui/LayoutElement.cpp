/*
 * Asks the enabled components of an element that implement ILayoutElement for their sizes along
 * one axis and merges the answers. Minimum, preferred and flexible sizes are contested separately,
 * so a component that sets one leaves the others to the rest.
 */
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
        // Drops this component's answers only; the element's other components are still asked.
        if (auto* manual = dynamic_cast<LayoutElement*>(component.get()); manual && manual->IgnoreLayout) continue;
        const int priority = element->LayoutPriority();
        const float min = horizontal ? element->MinWidth() : element->MinHeight();
        const float preferred = horizontal ? element->PreferredWidth() : element->PreferredHeight();
        const float flexible = horizontal ? element->FlexibleWidth() : element->FlexibleHeight();
        // A higher priority wins; among equals, the larger size (an image's picture and its
        // list's content: the list asks for what it holds when that is more).
        auto take = [priority](float value, float& size, int& best) {
            if (value < 0.0f) return;
            // With preferred sizes 64 and 200 at priority 0 the result is 200; a LayoutElement
            // asking 50 at priority 1 makes it 50, in whatever order they come.
            if (priority > best || (priority == best && value > size)) {
                size = value;
                best = priority;
            }
        };
        take(min, sizes.Min, minPriority);
        take(preferred, sizes.Preferred, preferredPriority);
        take(flexible, sizes.Flexible, flexiblePriority);
    }
    if (sizes.Preferred < sizes.Min) sizes.Preferred = sizes.Min;
    return sizes;
}

} // namespace engine
