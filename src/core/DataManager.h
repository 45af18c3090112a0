#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "engine/time/Routine.h"

namespace game {

class GDEObjectPoolData;

// The pool definitions of the game data, by record key.
class DataManager : public Singleton<DataManager> {
public:
    // Prepares the manager during start-up; the start-up waits for it to end. Reads the pool
    // records (all but the placeholder "op_none"), then waits a frame.
    engine::Routine InitializeProcess();

    // The pool record with that key, or none (also none before the start-up has read them).
    const GDEObjectPoolData* GetObjectPoolData(const std::string& objectId) const;

private:
    void InitializeObjectPoolData();

    std::optional<std::map<std::string, std::shared_ptr<GDEObjectPoolData>>> _objectPoolDatas;
};

} // namespace game
