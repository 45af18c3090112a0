#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace testing_support {

struct LogEntry {
    engine::LogLevel Level;
    std::string Message;
};

// Collects every line logged while it lives, so that tests can read the log.
// Captures nest: each live capture sees every line.
class LogCapture final : public engine::LogSink {
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    // Whether a line of this level starts with the prefix.
    bool Contains(engine::LogLevel level, std::string_view prefix) const;
    size_t Count(engine::LogLevel level) const;
    void Clear();

    void Write(engine::LogLevel level, std::string_view message) override;

private:
    mutable std::mutex _mutex;
    std::vector<LogEntry> _entries;
};

} // namespace testing_support
