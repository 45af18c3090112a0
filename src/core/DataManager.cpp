/*
 * Reads the pool records once into a table by key and answers look-ups from it. Pointers handed
 * out belong to that table, so a second initialization can invalidate them.
 */
#include "core/DataManager.h"

#include "data/GDEObjectPoolData.h"
#include "engine/gamedata/GameDataStore.h"

namespace game {

namespace {
constexpr const char* NONE_KEY = "op_none";
}

engine::Routine DataManager::InitializeProcess() {
    InitializeObjectPoolData();
    co_await engine::NextFrame{};
}

void DataManager::InitializeObjectPoolData() {
    std::map<std::string, std::shared_ptr<GDEObjectPoolData>> records;
    for (auto& record : engine::GameDataStore::ListRecords<GDEObjectPoolData>())
        if (record && record->Key() != NONE_KEY) records.emplace(record->Key(), std::move(record));
    // Assigned only once filled, so a set optional means the read has run, even if it found
    // nothing.
    _objectPoolDatas = std::move(records);
}

const GDEObjectPoolData* DataManager::GetObjectPoolData(const std::string& objectId) const {
    if (!_objectPoolDatas) return nullptr;
    const auto it = _objectPoolDatas->find(objectId);
    return it == _objectPoolDatas->end() ? nullptr : it->second.get();
}

} // namespace game
