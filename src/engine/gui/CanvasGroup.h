#pragma once

#include "engine/object/Component.h"

namespace engine {

// A group of interface elements: its alpha multiplies into everything below it (and into the
// groups below it); with BlocksRaycasts clear the elements under it let pointer events through to
// what lies beneath, and with Interactable clear its buttons take no press. IgnoreParentGroups
// starts the product afresh at this group.
class CanvasGroup : public Component {
public:
    float Alpha = 1.0f;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    bool IgnoreParentGroups = false;

    // The product of the alphas of the active groups at and above the object.
    static float GroupAlpha(const GameObject& object);
    // Whether every active group at and above the object allows raycasts, and interaction.
    static bool AllowsRaycasts(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
};

} // namespace engine
