#pragma once

#include <optional>
#include <string>

#include "engine/gamedata/GameDataTableRecord.h"

namespace game {

// Record of the schema "Building". It keeps the data layer complete, so that the resource may hold
// such items before the game puts them to use.
//
// Built with an item key, it loads the item's values and the store's overrides and registers the
// item under its schema. The game only reads the getters; setters, pushes, resets and copies
// work through the store's run-time overrides.
class GDEBuildingData final : public engine::GameDataTableRecord<GDEBuildingData> {
    GAMEDATA_RECORD(GDEBuildingData, "Building")

    GAMEDATA_INT(building_type_id)
    GAMEDATA_INT(sector_number)
    GAMEDATA_INT(ground_level)
    GAMEDATA_INT(require_building_id)
    GAMEDATA_INT(require_lv)
    GAMEDATA_INT(max_lv)
    GAMEDATA_INT(produce_interval)
    GAMEDATA_FLOAT(lv_up_cost_mod)
    GAMEDATA_FLOAT(produce_lv_mod)
    GAMEDATA_FLOAT(upgrade_cost_mod)
    GAMEDATA_FLOAT(upgrade_produce_mod)
    GAMEDATA_STRING(unique_name)
    GAMEDATA_STRING(construct_sfx)
    GAMEDATA_STRING(touch_sfx)
    GAMEDATA_STRING(building_type)
    GAMEDATA_STRING(name)
    GAMEDATA_STRING(desc)
    GAMEDATA_STRING(building_icon)
    GAMEDATA_STRING(build_cost)
    GAMEDATA_STRING(lv_up_cost_basic)
    GAMEDATA_STRING(produce_basic)
    GAMEDATA_INT_LIST(open_animal_id)
    GAMEDATA_INT_LIST(require_doodad_id)
    GAMEDATA_INT_LIST(basic_upgrade_cost)
};

} // namespace game
