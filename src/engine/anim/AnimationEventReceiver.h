#pragma once

#include <string>
#include <string_view>

namespace engine {

// A component that hears the events of the clips its object's animator plays. An event names a
// function and carries a text; a receiver answers the function names it knows and ignores others.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEventCall(std::string_view functionName, const std::string& text) = 0;
};

} // namespace engine
