#pragma once

#include <optional>
#include <string>

#include "engine/gamedata/GameDataTableRecord.h"

namespace game {

// Record of the schema "Settings": the energy settings. The game reads the item "setting_normal"
// only, through the record that AppConst builds at start-up and holds for the whole run.
//
// Built with an item key, it loads the item's values and the store's overrides and registers the
// item under its schema. The game only reads the getters; setters, pushes, resets and copies
// work through the store's run-time overrides.
class GDESettingsData final : public engine::GameDataTableRecord<GDESettingsData> {
    GAMEDATA_RECORD(GDESettingsData, "Settings")

    // Cap of the time-based recharge: recharging stops there and never raises the energy above it.
    GAMEDATA_INT(max_energy)
    // Energy points of a new progress record.
    GAMEDATA_INT(start_energy)
    // Wall-clock seconds per recharged energy point.
    GAMEDATA_INT(energy_charge_sec)
    // Energy points added for a watched rewarded ad.
    GAMEDATA_INT(ad_charge_energy)
};

} // namespace game
