#pragma once

#include <optional>
#include <string>

#include "engine/gamedata/GameDataTableRecord.h"

namespace game {

// Record of the schema "AnimalType". It keeps the data layer complete, so that the resource may hold
// such items before the game puts them to use.
//
// Built with an item key, it loads the item's values and the store's overrides and registers the
// item under its schema. The game only reads the getters; setters, pushes, resets and copies
// work through the store's run-time overrides.
class GDEAnimalTypeData final : public engine::GameDataTableRecord<GDEAnimalTypeData> {
    GAMEDATA_RECORD(GDEAnimalTypeData, "AnimalType")

    GAMEDATA_INT(animal_type_id)
    GAMEDATA_INT(spawn_position)
    GAMEDATA_INT(grade)
    GAMEDATA_INT(recruit_req)
    GAMEDATA_INT(recruit_value)
    GAMEDATA_INT(cost_type)
    GAMEDATA_INT(base_cost)
    GAMEDATA_INT(max_cap)
    GAMEDATA_INT(touch_heart)
    GAMEDATA_STRING(unique_name)
    GAMEDATA_STRING(NFT_unique_key)
    GAMEDATA_STRING(special_action)
    GAMEDATA_STRING(name)
    GAMEDATA_STRING(desc)
    GAMEDATA_STRING(animal_explain)
    GAMEDATA_STRING(animal_icon)
    GAMEDATA_STRING(desc_perk)
    GAMEDATA_STRING(recruit_desc)
    GAMEDATA_INT_LIST(idle_time)
    GAMEDATA_INT_LIST(disable_object)
    GAMEDATA_INT_LIST(disable_sector)
};

} // namespace game
