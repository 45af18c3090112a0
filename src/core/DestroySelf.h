#pragma once

#include "engine/object/Component.h"

namespace game {

// Destroys or deactivates its object a set time of real time after each activation. The count
// runs on unscaled time, so a paused game (time scale 0) does not hold it back.
//
// OnEnable restarts the count; Update adds the frame's real time and acts once the count is past
// DestroyTime, then starts the count over.
class DestroySelf : public engine::Component {
public:
    enum class ModeType : int { Destroy = 0, Disable = 1 };

    ModeType Mode = ModeType::Destroy;
    float DestroyTime = 2.0f;

    float Timer() const { return _timer; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    float _timer = 0.0f;
};

} // namespace game
