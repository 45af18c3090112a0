/*
 * Copies a target's placement in a routine started on each update, after a wait for the end of the
 * frame.
 */
#include "core/TransformFollower.h"

#include "engine/object/Transform.h"

namespace game {

void TransformFollower::Awake() { _transform = engine::MakeRef(GetTransform()); }

void TransformFollower::Update() {
    if (Target.Get()) StartCoroutine(Follow());
}

engine::Routine TransformFollower::Follow() {
    co_await engine::WaitForEndOfFrame{};
    // Both references are read after the wait, because either object may be gone by then.
    engine::Transform* target = Target.Get();
    engine::Transform* own = _transform.Get();
    if (!target || !own) co_return;
    if (FollowWorldPosition) own->SetPosition(target->Position() + PositionOffset);
    if (FollowWorldRotation) own->SetRotation(target->Rotation());
    if (FollowLocalScale) own->SetLocalScale(target->LocalScale());
}

} // namespace game
