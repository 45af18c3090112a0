#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/log/Log.h"

namespace engine {

// Runs game code that the engine calls (a callback, a hook, a listener, queued work). Whatever it
// throws, of any type, is logged as "<what> failed: <reason>" and the caller goes on.
// Gives whether the code ran to its end.
template <typename Function>
bool Guarded(std::string_view what, Function&& function) {
    try {
        std::forward<Function>(function)();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " failed: unknown exception");
    }
    return false;
}

} // namespace engine
