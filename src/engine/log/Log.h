#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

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
};

struct LogEntry {
    LogLevel Level;
    std::string Message;
};

// Collects every line logged while it lives, so that tests can read the log.
// Captures nest: each live capture sees every line.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    // Whether a line of this level starts with the prefix.
    bool Contains(LogLevel level, std::string_view prefix) const;
    size_t Count(LogLevel level) const;
    void Clear();

private:
    friend class Log;
    void Add(LogLevel level, std::string_view message);
    mutable std::mutex _mutex;
    std::vector<LogEntry> _entries;
};

} // namespace engine
