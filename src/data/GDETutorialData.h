#pragma once

#include <optional>
#include <string>

#include "engine/gamedata/GameDataTableRecord.h"

namespace game {

// Record of the schema "Tutorial". It keeps the data layer complete, so that the resource may hold
// such items before the game puts them to use.
//
// Built with an item key, it loads the item's values and the store's overrides and registers the
// item under its schema. The game only reads the getters; setters, pushes, resets and copies
// work through the store's run-time overrides.
class GDETutorialData final : public engine::GameDataTableRecord<GDETutorialData> {
    GAMEDATA_RECORD(GDETutorialData, "Tutorial")

    GAMEDATA_INT(tutorial_index)
    GAMEDATA_INT(next_tutorial_index)
    GAMEDATA_INT(prev_tutorial_index)
    GAMEDATA_STRING(hardcoding)
    GAMEDATA_STRING(save)
    GAMEDATA_STRING(condition)
    GAMEDATA_STRING(condition_param1)
    GAMEDATA_STRING(action)
    GAMEDATA_STRING(text)
    GAMEDATA_STRING(param1)
    GAMEDATA_STRING(param2)
    GAMEDATA_STRING(param3)
    GAMEDATA_STRING(complete_action)
    GAMEDATA_STRING(complete_action_param1)
    GAMEDATA_STRING(complete_action_param2)
    GAMEDATA_INT_LIST(force_complete)
};

} // namespace game
