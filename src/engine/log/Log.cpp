/*
 * Passes each message to the console logger, if that is enabled, and then to the registered sinks,
 * on the calling thread. The level methods all go through Write. One mutex guards the sink list,
 * and the console switch is an atomic read without it. The shared objects are function-local
 * statics, created at first use, so logging also works during static initialisation.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

std::mutex& SinksMutex() {
    static std::mutex m;
    return m;
}

std::vector<LogSink*>& Sinks() {
    static std::vector<LogSink*> sinks;
    return sinks;
}

std::atomic<bool>& ConsoleEnabled() {
    static std::atomic<bool> enabled{true};
    return enabled;
}

spdlog::logger& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto l = std::make_shared<spdlog::logger>("game", sink);
        l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        l->set_level(spdlog::level::info);
        return l;
    }();
    return *logger;
}

} // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    if (ConsoleEnabled().load()) {
        switch (level) {
        // The message goes in as an argument, not as the format, so braces in it are printed as
        // they are.
        case LogLevel::Info: Logger().info("{}", message); break;
        case LogLevel::Warning: Logger().warn("{}", message); break;
        case LogLevel::Error: Logger().error("{}", message); break;
        }
    }
    // Held while the sinks run, so once RemoveSink returns no thread is still inside that sink.
    // The mutex is not recursive: a sink's Write must not log or add or remove sinks.
    std::lock_guard lock(SinksMutex());
    for (LogSink* sink : Sinks()) sink->Write(level, message);
}

void Log::SetConsoleEnabled(bool enabled) { ConsoleEnabled().store(enabled); }

void Log::AddSink(LogSink& sink) {
    std::lock_guard lock(SinksMutex());
    Sinks().push_back(&sink);
}

void Log::RemoveSink(LogSink& sink) {
    std::lock_guard lock(SinksMutex());
    auto& list = Sinks();
    // Takes out every entry for this address, so a sink added twice is gone after one call.
    list.erase(std::remove(list.begin(), list.end(), &sink), list.end());
}

} // namespace engine
