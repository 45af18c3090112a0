#include "engine/system/ForcedCrash.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/log/Log.h"

namespace engine {

std::string_view ForcedCrash::CategoryName(ForcedCrashCategory category) {
    switch (category) {
    case ForcedCrashCategory::AccessViolation: return "AccessViolation";
    case ForcedCrashCategory::FatalError: return "FatalError";
    case ForcedCrashCategory::Abort: return "Abort";
    }
    return "Unknown";
}

void ForcedCrash::Crash(ForcedCrashCategory category) {
    const std::string line = "Forced crash: " + std::string(CategoryName(category));
    Log::Error(line);
    // Straight to the error output too: the log's own output may be switched off.
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace engine
