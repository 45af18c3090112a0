/*
 * Filters animation events by function name and passes the text of matching ones to the callback,
 * if set.
 */
#include "core/AnimationEventListener.h"

namespace game {

void AnimationEventListener::OnAnimationEvent(const std::string& event_name) const {
    if (_callback) _callback->Invoke(event_name);
}

void AnimationEventListener::OnAnimationEventCall(std::string_view functionName, const std::string& text) {
    if (functionName == FUNCTION_NAME) OnAnimationEvent(text);
}

} // namespace game
