#pragma once

#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// A receiver of every line the log writes, beside the console (a file, an on-screen list, a
// test's capture). Called on whichever thread logs, so it must be safe to call from any.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

// The game's log: information, warning and error lines, written through spdlog.
// Safe to call from any thread (outside SDK callbacks log too).
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Turns the console output off or on (tests keep it quiet by default).
    static void SetConsoleEnabled(bool enabled);

    // Sinks see every line written while they are added; a sink removes itself before it goes.
    static void AddSink(LogSink& sink);
    static void RemoveSink(LogSink& sink);
};

} // namespace engine
