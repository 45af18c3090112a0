/*
 * Finds background records by a linear scan; a returned pointer holds until the list is next
 * replaced.
 */
#include "core/ResourceManager.h"

namespace game {

engine::Routine ResourceManager::InitializeProcess() { co_return; }

const BackgroundData* ResourceManager::GetBackgroundSprite(int backgroundId) const {
    for (const BackgroundData& data : _backgroundDataList)
        if (data.Id == backgroundId) return &data;
    return nullptr;
}

} // namespace game
