#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

// Copies of object templates made ahead, handed out and taken back.
//
// Templates come from the resources at "Prefabs/<category>/<name>". The manager's object holds
// one child per category, under it one child per template name, and under that the copies.
// Every copy ever made stays listed under its template name, in creation order; a search for a
// free copy starts after the one last handed out and wraps around. Lists are keyed by the exact
// template name: copies of the same name in different categories share one list.
class ObjectPoolManager : public Singleton<ObjectPoolManager> {
public:
    // The preload waits a frame once more copies than this were made since its last wait.
    int LoadingCountPerTick = 100;

    // Prepares the manager during start-up; the start-up waits for it to end. Makes the
    // pre-load count of copies of every pool record, spread over frames by LoadingCountPerTick
    // (a record's copies are always made in one frame).
    engine::Routine InitializeProcess();

    // A copy marked occupied and still inactive, or none. The category comes from the pool
    // record "op_<name>" ("Unknown" without one). The caller shows it with ObjectPoolEntry::Use.
    engine::GameObject* Get(const std::string& prefabName);
    engine::GameObject* Get(const std::string& category, const std::string& prefabName);
    // Puts a copy back: under its template-name node, at the world origin, inactive and free.
    void Return(engine::GameObject* go);

    // Every copy made of a template name, in creation order (freed ones read empty).
    const std::vector<engine::Ref<engine::GameObject>>& Copies(const std::string& prefabName) const;
    // Where the next search for a free copy of a name starts.
    int SearchIndex(const std::string& prefabName) const;

protected:
    void Awake() override;

private:
    engine::GameObject* LoadGameObject(bool initial, const std::string& category, const std::string& prefabName);
    int GetSearchIndex(const std::string& prefabId);
    void AssignIndex(const std::string& prefabId, int index);
    engine::GameObject& ChildNamed(engine::GameObject& parent, const std::string& name);

    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> _pool;
    std::map<std::string, int> _searchIndexes;
};

} // namespace game
