/*
 * Answers alpha, raycast and interaction questions for an object by walking from it up through its
 * parents and combining the enabled canvas groups met on the way.
 */
#include "engine/gui/CanvasGroup.h"

#include "engine/object/GameObject.h"

namespace engine {

namespace {
template <typename Visit>
void ForGroups(const GameObject& object, Visit visit) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            auto* group = dynamic_cast<CanvasGroup*>(component.get());
            if (!group || !group->Enabled()) continue;
            // The group is visited before its IgnoreParentGroups is tested, so it still counts
            // itself and only the groups after it are left out.
            if (!visit(*group) || group->IgnoreParentGroups) return;
        }
    }
}
} // namespace

float CanvasGroup::GroupAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForGroups(object, [&](const CanvasGroup& group) {
        alpha *= group.Alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allows = true;
    ForGroups(object, [&](const CanvasGroup& group) {
        // The first group that refuses ends the walk; no higher group can allow it again.
        allows = group.BlocksRaycasts;
        return allows;
    });
    return allows;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allows = true;
    ForGroups(object, [&](const CanvasGroup& group) {
        allows = group.Interactable;
        return allows;
    });
    return allows;
}

} // namespace engine
