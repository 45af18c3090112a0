/*
 * Ties each data key of the building record to its member in one table, through which numbers,
 * texts and integer lists are all reached in the same way.
 */
#include "data/GDEBuildingData.h"

namespace game {

// The declaration order of the fields; loading, saving, copying and resetting walk it.
const engine::GameDataFieldTable<GDEBuildingData>& GDEBuildingData::Fields() {
    // Key and member pointer of a row must belong to the same field. The compiler can't check the
    // pairing: if the pointers of build_cost and produce_basic were swapped, both being strings,
    // the code would still build and each value would land in the other field. The rows run
    // integers, floats, strings, then integer lists, matching the header, which makes a missing
    // row easier to spot.
    static const engine::GameDataFieldTable<GDEBuildingData> FIELDS{
        {building_type_idKey, &GDEBuildingData::_building_type_id},
        {sector_numberKey, &GDEBuildingData::_sector_number},
        {ground_levelKey, &GDEBuildingData::_ground_level},
        {require_building_idKey, &GDEBuildingData::_require_building_id},
        {require_lvKey, &GDEBuildingData::_require_lv},
        {max_lvKey, &GDEBuildingData::_max_lv},
        {produce_intervalKey, &GDEBuildingData::_produce_interval},
        {lv_up_cost_modKey, &GDEBuildingData::_lv_up_cost_mod},
        {produce_lv_modKey, &GDEBuildingData::_produce_lv_mod},
        {upgrade_cost_modKey, &GDEBuildingData::_upgrade_cost_mod},
        {upgrade_produce_modKey, &GDEBuildingData::_upgrade_produce_mod},
        {unique_nameKey, &GDEBuildingData::_unique_name},
        {construct_sfxKey, &GDEBuildingData::_construct_sfx},
        {touch_sfxKey, &GDEBuildingData::_touch_sfx},
        {building_typeKey, &GDEBuildingData::_building_type},
        {nameKey, &GDEBuildingData::_name},
        {descKey, &GDEBuildingData::_desc},
        {building_iconKey, &GDEBuildingData::_building_icon},
        {build_costKey, &GDEBuildingData::_build_cost},
        {lv_up_cost_basicKey, &GDEBuildingData::_lv_up_cost_basic},
        {produce_basicKey, &GDEBuildingData::_produce_basic},
        {open_animal_idKey, &GDEBuildingData::open_animal_id},
        {require_doodad_idKey, &GDEBuildingData::require_doodad_id},
        {basic_upgrade_costKey, &GDEBuildingData::basic_upgrade_cost},
    };
    // The table has static storage, so callers may keep the reference.
    return FIELDS;
}

} // namespace game
