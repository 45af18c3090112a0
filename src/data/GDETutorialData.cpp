/*
 * Ties each data key of the tutorial record to its member, giving code that walks the fields a
 * single list to follow.
 */
#include "data/GDETutorialData.h"

namespace game {

// The declaration order of the fields; loading, saving, copying and resetting walk it.
const engine::GameDataFieldTable<GDETutorialData>& GDETutorialData::Fields() {
    // Several keys differ only by a prefix or a digit, such as param1, condition_param1 and
    // complete_action_param1, and all of these are strings. A mixed-up pair would compile, so
    // check both halves of a row when adding one.
    static const engine::GameDataFieldTable<GDETutorialData> FIELDS{
        {tutorial_indexKey, &GDETutorialData::_tutorial_index},
        {next_tutorial_indexKey, &GDETutorialData::_next_tutorial_index},
        {prev_tutorial_indexKey, &GDETutorialData::_prev_tutorial_index},
        {hardcodingKey, &GDETutorialData::_hardcoding},
        {saveKey, &GDETutorialData::_save},
        {conditionKey, &GDETutorialData::_condition},
        {condition_param1Key, &GDETutorialData::_condition_param1},
        {actionKey, &GDETutorialData::_action},
        {textKey, &GDETutorialData::_text},
        {param1Key, &GDETutorialData::_param1},
        {param2Key, &GDETutorialData::_param2},
        {param3Key, &GDETutorialData::_param3},
        {complete_actionKey, &GDETutorialData::_complete_action},
        {complete_action_param1Key, &GDETutorialData::_complete_action_param1},
        {complete_action_param2Key, &GDETutorialData::_complete_action_param2},
        {force_completeKey, &GDETutorialData::force_complete},
    };
    // Each call returns the same table, not a copy.
    return FIELDS;
}

} // namespace game
