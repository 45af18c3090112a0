/*
 * Prefixes debug messages for the engine log and answers flag checks with a constant, keeping no
 * state.
 */
#include "devtools/Shorten.h"

#include <string>

#include "engine/log/Log.h"

namespace game {

void Shorten::AddDebugMessage(std::string_view message) {
    std::string line = "DebugMessage:";
    line += message;
    engine::Log::Info(line);
}

bool Shorten::IsUseDebugFlag(int64_t /*flag*/) { return false; }

} // namespace game
