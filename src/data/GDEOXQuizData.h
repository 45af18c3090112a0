#pragma once

#include <optional>
#include <string>

#include "engine/gamedata/GameDataTableRecord.h"

namespace game {

// Record of the schema "OXQuiz". It keeps the data layer complete, so that the resource may hold
// such items before the game puts them to use.
//
// Built with an item key, it loads the item's values and the store's overrides and registers the
// item under its schema. The game only reads the getters; setters, pushes, resets and copies
// work through the store's run-time overrides.
class GDEOXQuizData final : public engine::GameDataTableRecord<GDEOXQuizData> {
    GAMEDATA_RECORD(GDEOXQuizData, "OXQuiz")

    GAMEDATA_BOOL(solution)
    GAMEDATA_INT(index)
    GAMEDATA_FLOAT(reward_resource_0)
    GAMEDATA_FLOAT(reward_resource_1)
    GAMEDATA_STRING(question_str)
    GAMEDATA_STRING(solution_str)
};

} // namespace game
