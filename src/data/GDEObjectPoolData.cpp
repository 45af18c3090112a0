#include "data/GDEObjectPoolData.h"

namespace game {

// The declaration order of the fields; loading, saving, copying and resetting walk it.
const engine::GameDataFieldTable<GDEObjectPoolData>& GDEObjectPoolData::Fields() {
    static const engine::GameDataFieldTable<GDEObjectPoolData> FIELDS{
        {pre_load_countKey, &GDEObjectPoolData::_pre_load_count},
        {categoryKey, &GDEObjectPoolData::_category},
        {prefab_nameKey, &GDEObjectPoolData::_prefab_name},
    };
    return FIELDS;
}

} // namespace game
