/*
 * Runs a listener and turns whatever it throws into a logged error, so the caller can go on to the
 * next one.
 */
#include "engine/gui/UiEvent.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace engine::detail {

void GuardedUiCall(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in an interface listener: ") + e.what());
    } catch (...) {
        Log::Error("Unknown exception in an interface listener");
    }
}

} // namespace engine::detail
