#include "data/GDESettingsData.h"

namespace game {

// The declaration order of the fields; loading, saving, copying and resetting walk it.
const engine::GameDataFieldTable<GDESettingsData>& GDESettingsData::Fields() {
    static const engine::GameDataFieldTable<GDESettingsData> FIELDS{
        {max_energyKey, &GDESettingsData::_max_energy},
        {start_energyKey, &GDESettingsData::_start_energy},
        {energy_charge_secKey, &GDESettingsData::_energy_charge_sec},
        {ad_charge_energyKey, &GDESettingsData::_ad_charge_energy},
    };
    return FIELDS;
}

} // namespace game
