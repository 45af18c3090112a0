/*
 * Adds itself to the log on construction, stores each line under a mutex and removes itself on
 * destruction, so lines may arrive on one thread while a test reads on another.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace testing_support {

LogCapture::LogCapture() { engine::Log::AddSink(*this); }

LogCapture::~LogCapture() { engine::Log::RemoveSink(*this); }

void LogCapture::Write(engine::LogLevel level, std::string_view message) {
    std::lock_guard lock(_mutex);
    _entries.push_back({level, std::string(message)});
}

// Returns a copy, so the caller can walk it without the lock while new lines arrive.
std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(_mutex);
    return _entries;
}

bool LogCapture::Contains(engine::LogLevel level, std::string_view prefix) const {
    std::lock_guard lock(_mutex);
    // substr stops at the end of the message, so a message shorter than the prefix simply does not
    // match.
    return std::any_of(_entries.begin(), _entries.end(), [&](const LogEntry& e) {
        return e.Level == level && std::string_view(e.Message).substr(0, prefix.size()) == prefix;
    });
}

size_t LogCapture::Count(engine::LogLevel level) const {
    std::lock_guard lock(_mutex);
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(),
                                              [&](const LogEntry& e) { return e.Level == level; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

} // namespace testing_support
