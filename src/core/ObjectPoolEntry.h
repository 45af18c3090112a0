#pragma once

#include <string>

#include "engine/object/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// What the pool asks of a pooled object: it is told when it is handed out and taken back, and
// it shows itself under a parent with Use.
class IObjectPoolEntry {
public:
    virtual ~IObjectPoolEntry() = default;
    virtual void OnRestoreFromObjectPool() = 0;
    virtual void OnReturnToObjectPool() = 0;
    virtual void Use(engine::GameObject* parent) = 0;
};

// Sits on the root of every pooled object's template. The pool fills in the category and the
// template name when it makes a copy and flips the occupied flag as it hands the copy out and
// takes it back.
//
// A caller takes a copy with ObjectPoolManager::Get, shows it with Use, and either gives it back
// with ObjectPoolManager::Return or gives it a lifespan, after which it returns itself.
class ObjectPoolEntry : public engine::Component, public IObjectPoolEntry {
public:
    // The name of the delayed call that a lifespan schedules.
    static constexpr const char* DESTROY_CALLBACK = "DestroyCallback";

    bool Occupied() const { return _occupied; }
    const std::string& Category() const { return _category; }
    const std::string& PrefabName() const { return _prefabName; }

    void OnRestoreFromObjectPool() override;
    void OnReturnToObjectPool() override;
    // Moves the object under `parent` (none: the scene's root), keeping where it stands in the
    // world, and activates it.
    void Use(engine::GameObject* parent) override;

    void AssignInfo(std::string category, std::string prefabName);
    // After `time` seconds of scaled time the object goes back to the pool by itself.
    void AssignLifespan(float time);

protected:
    void ResetLocalScale();
    // Local scale 1, then local position 0.
    void ResetTransform();

private:
    void DestroyCallback();

    std::string _category;
    std::string _prefabName;
    bool _occupied = false;
};

} // namespace game
