#pragma once

#include <optional>
#include <string>

#include "engine/gamedata/GameDataTableRecord.h"

namespace game {

// Record of the schema "ObjectPool": one pooled object template. An item is keyed "op_" followed
// by its prefab_name; "op_none" is a placeholder that the pool's loader leaves out.
//
// Built with an item key, it loads the item's values and the store's overrides and registers the
// item under its schema. The game only reads the getters; setters, pushes, resets and copies
// work through the store's run-time overrides.
class GDEObjectPoolData final : public engine::GameDataTableRecord<GDEObjectPoolData> {
    GAMEDATA_RECORD(GDEObjectPoolData, "ObjectPool")

    // Instances the start-up preload makes ahead (0 or less: none).
    GAMEDATA_INT(pre_load_count)
    // Pool category, also the template's resource folder under "Prefabs/".
    GAMEDATA_STRING(category)
    // Name of the object template.
    GAMEDATA_STRING(prefab_name)
};

} // namespace game
