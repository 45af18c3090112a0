#pragma once

namespace engine {

// SIGINT and SIGTERM as a request to quit. A signal handler may do next to nothing safely, so
// the handler only raises a flag; the engine reads it at the start of each frame, on the main
// thread, and quits the ordinary way, so that the game gets to write what it must. A second
// signal of the same kind, while the first is not yet acted on, ends the process at once as it
// would without these handlers (a run stuck in a frame can still be stopped).
class QuitSignals {
public:
    QuitSignals() = delete;

    // Puts the handlers in place (again, after a signal was taken); Uninstall restores what was
    // there before the first Install.
    static void Install();
    static void Uninstall();

    // True once after a signal arrived; clears the flag.
    static bool Take();
};

} // namespace engine
