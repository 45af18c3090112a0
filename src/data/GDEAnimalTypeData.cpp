/*
 * Ties each data key of the animal type record to the member that holds its value, so that code
 * walking the table can reach the fields without naming them.
 */
#include "data/GDEAnimalTypeData.h"

namespace game {

// The declaration order of the fields; loading, saving, copying and resetting walk it.
const engine::GameDataFieldTable<GDEAnimalTypeData>& GDEAnimalTypeData::Fields() {
    // Built once, on the first call, and shared by all records: a member pointer names a field of
    // the class, not of one object, so the walker applies it to the record at hand. A field
    // missing from this list is not reached by anything that walks it.
    static const engine::GameDataFieldTable<GDEAnimalTypeData> FIELDS{
        {animal_type_idKey, &GDEAnimalTypeData::_animal_type_id},
        {spawn_positionKey, &GDEAnimalTypeData::_spawn_position},
        {gradeKey, &GDEAnimalTypeData::_grade},
        {recruit_reqKey, &GDEAnimalTypeData::_recruit_req},
        {recruit_valueKey, &GDEAnimalTypeData::_recruit_value},
        {cost_typeKey, &GDEAnimalTypeData::_cost_type},
        {base_costKey, &GDEAnimalTypeData::_base_cost},
        {max_capKey, &GDEAnimalTypeData::_max_cap},
        {touch_heartKey, &GDEAnimalTypeData::_touch_heart},
        {unique_nameKey, &GDEAnimalTypeData::_unique_name},
        {NFT_unique_keyKey, &GDEAnimalTypeData::_NFT_unique_key},
        {special_actionKey, &GDEAnimalTypeData::_special_action},
        {nameKey, &GDEAnimalTypeData::_name},
        {descKey, &GDEAnimalTypeData::_desc},
        {animal_explainKey, &GDEAnimalTypeData::_animal_explain},
        {animal_iconKey, &GDEAnimalTypeData::_animal_icon},
        {desc_perkKey, &GDEAnimalTypeData::_desc_perk},
        {recruit_descKey, &GDEAnimalTypeData::_recruit_desc},
        {idle_timeKey, &GDEAnimalTypeData::idle_time},
        {disable_objectKey, &GDEAnimalTypeData::disable_object},
        {disable_sectorKey, &GDEAnimalTypeData::disable_sector},
    };
    return FIELDS;
}

} // namespace game
