/*
 * Moves a light's intensity in a straight line from the last value reached to a target and then
 * draws a new target; without a light found in Start, Step does nothing.
 */
#include "core/FlickerLight.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/render/Light.h"
#include "engine/time/Time.h"

namespace game {

void FlickerLight::Start() {
    if (engine::Light* light = GetGameObject().GetComponent<engine::Light>()) {
        _lt = engine::MakeRef(*light);
        _lastIntensity = light->Intensity;
    }
    Step(engine::Time::DeltaTime());
}

void FlickerLight::FixedUpdate() { Step(engine::Time::DeltaTime()); }

void FlickerLight::Step(float deltaSeconds) {
    engine::Light* light = _lt.Get();
    if (!light) return;
    _timePassed += deltaSeconds;
    // 0.05 s into a 0.15 s move from 0.5 to 2.0, the fraction is 1/3 and the intensity 1.0.
    const float f = std::clamp(_timePassed / AccelerateTime, 0.0f, 1.0f);
    light->Intensity = _lastIntensity + (_targetIntensity - _lastIntensity) * f;
    if (std::abs(static_cast<double>(light->Intensity) - static_cast<double>(_targetIntensity)) < Tolerance) {
        _lastIntensity = light->Intensity;
        _targetIntensity = engine::Random::Range(MinLightIntensity, MaxLightIntensity);
        _timePassed = 0.0f;
    }
}

} // namespace game
