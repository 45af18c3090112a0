#pragma once

#include <memory>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// JSON values of the game data. The ordered flavour keeps members in the order they were
// added, which the resource's item order and a record's map form both rely on.
using GameDataJson = nlohmann::ordered_json;

// A list field's value: a list of ints, or none (an empty pointer). A pushed list is shared
// between the record and the store, so a later change to the record's list is seen by the
// store without another push.
using GameDataList = std::shared_ptr<std::vector<int>>;

// One run-time override: a JSON value (a JSON null stands for none), or a shared list.
using GameDataValue = std::variant<GameDataJson, GameDataList>;

} // namespace engine
