#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/object/Component.h"

namespace game {

// Hands the animation events of its object's clips that name OnAnimationEvent on to the
// callbacks the scene set, with the event's text. Events naming other functions are not its own.
class AnimationEventListener : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr const char* FUNCTION_NAME = "OnAnimationEvent";

    // The scene's event: handlers taking the event's name, run in the order added.
    class AnimationEvent {
    public:
        void AddListener(std::function<void(const std::string&)> handler) { _handlers.push_back(std::move(handler)); }
        void Invoke(const std::string& eventName) const {
            const auto handlers = _handlers; // a handler may add another
            for (const auto& handler : handlers) handler(eventName);
        }

    private:
        std::vector<std::function<void(const std::string&)>> _handlers;
    };

    void SetCallback(AnimationEvent callback) { _callback = std::move(callback); }

    // Runs the scene's event with the name; nothing when the scene set none.
    void OnAnimationEvent(const std::string& event_name) const;

    void OnAnimationEventCall(std::string_view functionName, const std::string& text) override;

private:
    std::optional<AnimationEvent> _callback;
};

} // namespace game
