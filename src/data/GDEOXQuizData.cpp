#include "data/GDEOXQuizData.h"

namespace game {

// The declaration order of the fields; loading, saving, copying and resetting walk it.
const engine::GameDataFieldTable<GDEOXQuizData>& GDEOXQuizData::Fields() {
    static const engine::GameDataFieldTable<GDEOXQuizData> FIELDS{
        {solutionKey, &GDEOXQuizData::_solution},
        {indexKey, &GDEOXQuizData::_index},
        {reward_resource_0Key, &GDEOXQuizData::_reward_resource_0},
        {reward_resource_1Key, &GDEOXQuizData::_reward_resource_1},
        {question_strKey, &GDEOXQuizData::_question_str},
        {solution_strKey, &GDEOXQuizData::_solution_str},
    };
    return FIELDS;
}

} // namespace game
