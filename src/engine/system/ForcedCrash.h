#pragma once

#include <string_view>

namespace engine {

// The kinds of crash a developer can force to try crash reporting.
enum class ForcedCrashCategory { AccessViolation, FatalError, Abort };

class ForcedCrash {
public:
    ForcedCrash() = delete;

    static std::string_view CategoryName(ForcedCrashCategory category);

    // Ends the process at once: writes the category to the error output and aborts. It is no
    // exception, so no guard of the engine can catch it and carry on.
    [[noreturn]] static void Crash(ForcedCrashCategory category);
};

} // namespace engine
