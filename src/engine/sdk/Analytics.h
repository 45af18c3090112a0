#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine::sdk {

// The answer of the analytics client's start-up check.
enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableOther };

const char* ToString(DependencyStatus status);

struct AnalyticsParameter {
    std::string Name;
    std::string Value;
};

struct AnalyticsEvent {
    std::string Name;
    std::vector<AnalyticsParameter> Parameters;
};

// The analytics client of the desktop build. Events are appended, one JSON object a line, to
// "analytics.jsonl" in the data folder and written to the log. Each line goes to the file in a
// single append, so a run killed mid-write leaves at most one torn last line, which reading skips.
// The file is kept within a bound: a line that would take it past MaxEventsFileBytes first moves
// it to "analytics.jsonl.1" (replacing the one before) and starts a new file.
class Analytics {
public:
    static constexpr const char* EventsFileName = "analytics.jsonl";
    static constexpr const char* PreviousEventsFileName = "analytics.jsonl.1";
    static constexpr std::size_t MaxEventsFileBytes = 1u << 20;

    // Checks the client's dependencies on the client's own thread; the answer is handed to the
    // main thread (through the main-thread queue) before `onAnswer` runs.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onAnswer);

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);

    // The events file of this run's data folder (empty, and nothing written, without one), and
    // the events a file holds (a torn or unreadable line is skipped).
    static std::string EventsPath();
    static std::vector<AnalyticsEvent> ReadEvents(const std::string& path);

    // Tests: the answer the next checks give, how long a check takes, and waiting for the
    // client's thread.
    static void SetDependencyStatus(DependencyStatus status);
    static void SetCheckDuration(float seconds);
    static bool WaitIdle();
};

} // namespace engine::sdk
