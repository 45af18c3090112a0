/*
 * Records analytics events and answers the start-up check with a status set beforehand. LogEvent
 * turns an event into one line of JSON, logs it and appends it to the file on the calling thread,
 * opening and closing the file each time. ReadEvents parses such a file back. Only the check uses
 * the client's thread: it waits there, then passes its answer through the main-thread queue. The
 * state behind the check belongs to the run's services.
 */
#include "engine/sdk/Analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/EngineServices.h"
#include "engine/RunServices.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/sdk/SdkThread.h"
#include "engine/system/Application.h"
#include "engine/time/MainThreadQueue.h"

namespace engine::sdk {

namespace {

// The fields are atomic because the setters and the client's thread can touch them at the same
// time.
struct ClientState {
    std::atomic<float> CheckDuration{0.0f};
    std::atomic<DependencyStatus> ScriptedStatus{DependencyStatus::Available};
    // Last, so that it ends first: work still queued never meets a half-freed state.
    SdkThread Client{"Analytics"};
};

ClientState& State() { return RunServices::Current().Get<ClientState>(); }
SdkThread& ClientThread() { return State().Client; }
std::atomic<float>& CheckDuration() { return State().CheckDuration; }
std::atomic<DependencyStatus>& ScriptedStatus() { return State().ScriptedStatus; }

int OpenForAppend(const std::string& path) {
    // Opened for reading too, as AppendLine looks at the last byte before it writes.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) Log::Warning("Analytics: cannot open " + path + ": " + std::strerror(errno));
    return fd;
}

void AppendLine(const std::string& path, const std::string& line) {
    if (path.empty()) return; // no data folder in this run: nothing is kept
    int fd = OpenForAppend(path);
    if (fd < 0) return;
    off_t size = ::lseek(fd, 0, SEEK_END);
    // The 2 covers the closing newline and a possible leading one. With 1,048,500 bytes in the
    // file, a line of 74 still fits the bound of 1,048,576 and one of 75 moves the file. An empty
    // file is not moved, so a line longer than the bound is still written.
    if (size > 0 && static_cast<std::size_t>(size) + line.size() + 2 > Analytics::MaxEventsFileBytes) {
        // The full file becomes the previous one and the line starts a new file.
        ::close(fd);
        // Searching from the end keeps a folder whose own name contains the file name intact.
        const std::string previous = path.substr(0, path.rfind(Analytics::EventsFileName)) + Analytics::PreviousEventsFileName;
        if (std::rename(path.c_str(), previous.c_str()) != 0) {
            Log::Warning("Analytics: cannot move " + path + " aside: " + std::strerror(errno));
            // The line is left out of the file rather than letting it grow past the bound;
            // LogEvent has already logged it.
            return;
        }
        fd = OpenForAppend(path);
        if (fd < 0) return;
        size = 0;
    }
    // A run killed mid-write leaves a torn last line; end it first, or this line would join it.
    std::string whole;
    // Starts as a newline so that an empty file, or a failed read, adds no blank line.
    char last = '\n';
    if (size > 0 && ::pread(fd, &last, 1, size - 1) == 1 && last != '\n') whole = "\n";
    whole += line + "\n";
    // One write with O_APPEND: the line lands whole or, if the run dies inside it, torn at the end.
    const ssize_t written = ::write(fd, whole.data(), whole.size());
    if (written != static_cast<ssize_t>(whole.size()))
        Log::Warning("Analytics: cannot write " + path + ": " + std::strerror(errno));
    ::close(fd);
}

} // namespace

const char* ToString(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as one cast from a number.
    return "UnavailableOther";
}

void Analytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onAnswer) {
    ClientState& state = State();
    // The status is read when the task runs, so a change made during the wait still counts, while
    // the duration is taken when the check is posted. The lambda is mutable so that the callback
    // can be moved on to the queue instead of copied.
    state.Client.Post([&state, onAnswer = std::move(onAnswer)]() mutable {
        const DependencyStatus status = state.ScriptedStatus.load();
        MainThreadQueue::Post([onAnswer = std::move(onAnswer), status] {
            if (onAnswer) onAnswer(status);
        });
    }, state.CheckDuration);
}

void Analytics::LogEvent(const std::string& name) { LogEvent(name, {}); }

void Analytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json line;
    line["event"] = name;
    if (!parameters.empty()) {
        // An array of name and value pairs keeps the order and any repeated names, as in
        // {"event":"start","parameters":[{"name":"level","value":"3"}]}.
        nlohmann::ordered_json params = nlohmann::ordered_json::array();
        for (const auto& p : parameters) params.push_back({{"name", p.Name}, {"value", p.Value}});
        line["parameters"] = std::move(params);
    }
    // An indent of -1 keeps the JSON on one line, and newlines inside values are escaped, so one
    // event stays one line. Invalid UTF-8 is replaced; the default handler would throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    Log::Info("Analytics event " + text);
    AppendLine(EventsPath(), text);
}

std::string Analytics::EventsPath() {
    const std::string& folder = Application::PersistentDataPath();
    return folder.empty() ? std::string() : folder + "/" + EventsFileName;
}

std::vector<AnalyticsEvent> Analytics::ReadEvents(const std::string& path) {
    std::vector<AnalyticsEvent> events;
    std::optional<std::string> text;
    try {
        text = Files::ReadAll(path);
    } catch (const FileError& e) {
        Log::Warning(std::string("Analytics: ") + e.what());
    }
    if (!text) return events;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        // With exceptions off, a torn or blank line gives a discarded value and the loop goes on.
        auto value = nlohmann::json::parse(line, nullptr, false);
        if (value.is_discarded() || !value.is_object() || !value.contains("event") || !value["event"].is_string())
            continue;
        AnalyticsEvent event{value["event"].get<std::string>(), {}};
        // A parameter without a string name and a string value is dropped, but its event is kept.
        if (auto it = value.find("parameters"); it != value.end() && it->is_array())
            for (const auto& p : *it)
                if (p.is_object() && p.value("name", nlohmann::json()).is_string() &&
                    p.value("value", nlohmann::json()).is_string())
                    event.Parameters.push_back({p["name"].get<std::string>(), p["value"].get<std::string>()});
        events.push_back(std::move(event));
    }
    return events;
}

void Analytics::SetDependencyStatus(DependencyStatus status) { ScriptedStatus() = status; }
void Analytics::SetCheckDuration(float seconds) { CheckDuration() = seconds; }

// Concerns the checks only; an event's write has been tried by the time LogEvent returns.
bool Analytics::WaitIdle() { return ClientThread().WaitIdle(); }

} // namespace engine::sdk

namespace engine::services {
void MakeAnalytics(RunServices& services) { services.Make<sdk::ClientState>(); }
} // namespace engine::services
