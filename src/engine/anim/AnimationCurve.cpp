/*
 * Builds a sorted list of keys with no two at the same time, and evaluates a smooth curve through
 * them; Evaluate divides by the gap between neighbouring keys and so relies on both properties.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Key> keys) {
    for (const Key& key : keys) AddKey(key);
}

void AnimationCurve::AddKey(Key key) {
    const auto at = std::lower_bound(_keys.begin(), _keys.end(), key.Time,
                                     [](const Key& k, float time) { return k.Time < time; });
    if (at != _keys.end() && at->Time == key.Time) *at = key;
    else _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().Time) return _keys.front().Value;
    if (time >= _keys.back().Time) return _keys.back().Value;
    // The early returns leave only times strictly between the first and last key, so a key exists
    // on both sides.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Key& k) { return t < k.Time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.Time - a.Time;
    const float t = (time - a.Time) / span;
    const float t2 = t * t, t3 = t2 * t;
    // Tangents are slopes per unit of time, hence the factor span. With flat tangents, keys 0 at 0
    // and 10 at 2 give 1.5625 at 0.5, where a straight line gives 2.5.
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h01 = -2.0f * t3 + 3.0f * t2;
    const float h11 = t3 - t2;
    return h00 * a.Value + h10 * span * a.OutTangent + h01 * b.Value + h11 * span * b.InTangent;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // With equal times the second key replaces the first, leaving a constant valueEnd.
    const float slope = timeEnd == timeStart ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

} // namespace engine
