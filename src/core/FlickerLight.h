#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Light;
}

namespace game {

// Lets the light on its object glide from one random intensity to the next, each move taking
// AccelerateTime seconds; the next move starts in the step after the light arrives. The first
// move goes from the light's own intensity to 1.
//
// Start takes the light and runs one step with the frame's time; FixedUpdate runs one step each
// physics step. Only the light's intensity changes.
class FlickerLight : public engine::Component {
public:
    static constexpr double Tolerance = 0.0001;

    float MinLightIntensity = 0.5f;
    float MaxLightIntensity = 2.3f;
    float AccelerateTime = 0.15f;

    // One step of the move by `deltaSeconds`, as a physics step does with its fixed time.
    void Step(float deltaSeconds);

    float TargetIntensity() const { return _targetIntensity; }
    float LastIntensity() const { return _lastIntensity; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    float _targetIntensity = 1.0f;
    float _lastIntensity = 1.0f;
    float _timePassed = 0.0f;
    engine::Ref<engine::Light> _lt;
};

} // namespace game
