/*
 * Fills the pool from data records at start-up, then serves Get from free copies, making a new one
 * when none is free. LoadGameObject creates and lists the copies for both the preload and Get. A
 * listed copy can be handed out when it is inactive and its entry is not occupied: Get sets the
 * flag before handing it over, while Return clears it and deactivates the object. Each template
 * name has its own list and its own starting index for the search.
 */
#include "core/ObjectPoolManager.h"

#include "core/DataManager.h"
#include "core/ObjectPoolEntry.h"
#include "data/GDEObjectPoolData.h"
#include "engine/gamedata/GameDataStore.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Resources.h"
#include "engine/object/Transform.h"

namespace game {

namespace {
// A lasting empty list, so that Copies can return a reference for an unknown name without adding
// an entry to the pool.
const std::vector<engine::Ref<engine::GameObject>>& NoCopies() {
    static const std::vector<engine::Ref<engine::GameObject>> none;
    return none;
}
} // namespace

void ObjectPoolManager::Awake() {
    Singleton<ObjectPoolManager>::Awake();
    if (GetGameObject().IsPendingDestroy()) return; // a second manager: it goes
    _pool.clear();
    _searchIndexes.clear();
}

engine::Routine ObjectPoolManager::InitializeProcess() {
    const auto records = engine::GameDataStore::ListRecords<GDEObjectPoolData>();
    int made = 0;
    for (const auto& record : records) {
        if (!record || record->Key().empty()) continue;
        const int count = record->pre_load_count();
        if (count > 0) {
            const std::string category = record->category().value_or("");
            const std::string prefabName = record->prefab_name().value_or("");
            for (int i = 0; i < count; ++i) {
                LoadGameObject(true, category, prefabName);
                // Attempts are counted, not successes, so a template that fails to load uses up
                // budget too.
                ++made;
            }
        }
        // The budget is looked at between records only, so one record's copies come in one frame.
        if (made > LoadingCountPerTick) {
            // At a limit of 100, records of 60 and 50 copies add up to 110 and wait here; exactly
            // 100 would carry on.
            co_await engine::NextFrame{};
            made = 0;
        }
    }
}

// Finds the child of that name or makes one. A child awaiting destruction is passed over, since
// copies put under it would go with it.
engine::GameObject& ObjectPoolManager::ChildNamed(engine::GameObject& parent, const std::string& name) {
    for (const auto& child : parent.Children())
        if (child->Name == name && !child->IsPendingDestroy()) return *child;
    engine::GameObject& node = engine::CreateGameObject(name, &parent);
    node.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    return node;
}

engine::GameObject* ObjectPoolManager::LoadGameObject(bool initial, const std::string& category,
                                                      const std::string& prefabName) {
    if (category.empty() || prefabName.empty()) return nullptr;
    engine::GameObject& categoryNode = ChildNamed(GetGameObject(), category);
    engine::GameObject& nameNode = ChildNamed(categoryNode, prefabName);
    // The template-name node, found or new, goes back to the category node's origin, so a copy
    // made under a node something has moved still lands where the others rest.
    nameNode.GetTransform().SetLocalPosition(glm::vec3(0.0f));

    const std::string path = "Prefabs/" + category + "/" + prefabName;
    const engine::ObjectTemplate* objectTemplate = engine::Resources::Load(path);
    if (!objectTemplate) {
        engine::Log::Error("Fail Load prefab " + path);
        return nullptr;
    }
    engine::GameObject& copy = engine::Resources::Instantiate(*objectTemplate);
    copy.SetActive(false);
    copy.SetParent(&nameNode, true);
    copy.GetTransform().SetLocalPosition(glm::vec3(0.0f));

    if (ObjectPoolEntry* entry = copy.GetComponent<ObjectPoolEntry>()) {
        entry->AssignInfo(category, prefabName);
        // A preloaded copy starts free. One made for Get starts occupied, so no other search takes
        // it before its caller shows it.
        if (initial) entry->OnReturnToObjectPool();
        else entry->OnRestoreFromObjectPool();
    }
    // The copy is listed only after loading has succeeded, so a failed first load leaves the name
    // without a list. A freed copy keeps its place, and searches skip it.
    _pool[prefabName].push_back(engine::MakeRef(copy));
    return &copy;
}

engine::GameObject* ObjectPoolManager::Get(const std::string& prefabName) {
    if (prefabName.empty()) return nullptr;
    // For "coin" the record looked up is "op_coin"; without it the template path becomes
    // "Prefabs/Unknown/coin".
    std::string category = "Unknown";
    if (DataManager* data = DataManager::Instance())
        if (const GDEObjectPoolData* record = data->GetObjectPoolData("op_" + prefabName))
            category = record->category().value_or("");
    return Get(category, prefabName);
}

engine::GameObject* ObjectPoolManager::Get(const std::string& category, const std::string& prefabName) {
    if (prefabName.empty()) return nullptr;
    const auto found = _pool.find(prefabName);
    if (found == _pool.end()) return LoadGameObject(false, category, prefabName);

    // A lifespan or a callback may make copies while we look: index the list afresh each time.
    const size_t count = found->second.size();
    // GetSearchIndex also creates the index at 0 on first use, which AssignIndex needs because it
    // updates existing entries only. The guard on count prevents a remainder by zero.
    const size_t start = static_cast<size_t>(GetSearchIndex(prefabName)) % (count == 0 ? 1 : count);
    for (size_t step = 0; step < count; ++step) {
        const size_t i = (start + step) % count;
        engine::GameObject* copy = found->second[i].Get();
        if (!copy || copy->ActiveInHierarchy() || copy->IsPendingDestroy()) continue;
        ObjectPoolEntry* entry = copy->GetComponent<ObjectPoolEntry>();
        // Being inactive is not enough: a copy handed out but not yet shown with Use is inactive
        // too, and only the flag tells it apart.
        if (!entry || entry->Occupied()) continue;
        entry->OnRestoreFromObjectPool();
        // With three copies, taking index 0 makes the next search start at 1, and taking index 2
        // makes it start at 0.
        AssignIndex(prefabName, i + 1 == count ? 0 : static_cast<int>(i + 1));
        return copy;
    }
    return LoadGameObject(false, category, prefabName);
}

void ObjectPoolManager::Return(engine::GameObject* go) {
    if (!go) return;
    std::string name = go->Name;
    std::string path;
    if (ObjectPoolEntry* entry = go->GetComponent<ObjectPoolEntry>()) {
        entry->OnReturnToObjectPool();
        path = entry->Category() + "/" + entry->PrefabName();
        // The template name replaces any name the object was given while in use.
        name = entry->PrefabName();
    }
    // Without an entry, or when its node is not found, the object goes to the scene's root.
    engine::GameObject* node = path.empty() ? nullptr : GetGameObject().FindChild(path);
    go->SetParent(node, true);
    go->GetTransform().SetPosition(glm::vec3(0.0f));
    go->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    go->Name = name;
    go->SetActive(false);
}

int ObjectPoolManager::GetSearchIndex(const std::string& prefabId) {
    if (prefabId.empty()) return 0;
    return _searchIndexes.try_emplace(prefabId, 0).first->second;
}

void ObjectPoolManager::AssignIndex(const std::string& prefabId, int index) {
    if (prefabId.empty()) return;
    if (const auto it = _searchIndexes.find(prefabId); it != _searchIndexes.end()) it->second = index;
}

const std::vector<engine::Ref<engine::GameObject>>& ObjectPoolManager::Copies(const std::string& prefabName) const {
    const auto it = _pool.find(prefabName);
    return it == _pool.end() ? NoCopies() : it->second;
}

// Unlike GetSearchIndex, this reads 0 for an unknown name without storing an entry.
int ObjectPoolManager::SearchIndex(const std::string& prefabName) const {
    const auto it = _searchIndexes.find(prefabName);
    return it == _searchIndexes.end() ? 0 : it->second;
}

} // namespace game
