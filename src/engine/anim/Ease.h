#pragma once

namespace engine {

// Easing curves of tweens: each maps the share of the duration passed (0..1) to the share of the
// way travelled (0 at 0, 1 at 1; Back and Elastic overshoot on the way).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};

float Evaluate(Ease ease, float t);

} // namespace engine
