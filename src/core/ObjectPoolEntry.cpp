/*
 * Keeps the occupied flag and origin of a pooled copy, and shows the copy under a parent. When a
 * lifespan runs out, the copy goes through ObjectPoolManager::Return, as it would if its caller
 * gave it back, and that call clears the flag here.
 */
#include "core/ObjectPoolEntry.h"

#include "core/ObjectPoolManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace game {

void ObjectPoolEntry::OnRestoreFromObjectPool() { _occupied = true; }

void ObjectPoolEntry::OnReturnToObjectPool() { _occupied = false; }

void ObjectPoolEntry::Use(engine::GameObject* parent) {
    GetGameObject().SetParent(parent, true);
    GetGameObject().SetActive(true);
}

void ObjectPoolEntry::AssignInfo(std::string category, std::string prefabName) {
    _category = std::move(category);
    _prefabName = std::move(prefabName);
}

void ObjectPoolEntry::AssignLifespan(float time) {
    // The delayed call belongs to this component, so it never fires after the copy is freed.
    Invoke(DESTROY_CALLBACK, time, [this] { DestroyCallback(); });
}

void ObjectPoolEntry::ResetLocalScale() { GetTransform().SetLocalScale(glm::vec3(1.0f)); }

void ObjectPoolEntry::ResetTransform() {
    ResetLocalScale();
    GetTransform().SetLocalPosition(glm::vec3(0.0f));
}

void ObjectPoolEntry::DestroyCallback() {
    // With no manager there is no pool to go back to, and the object stays as it is.
    if (ObjectPoolManager* pool = ObjectPoolManager::Instance()) pool->Return(&GetGameObject());
}

} // namespace game
