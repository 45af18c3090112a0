#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// A curve of values over time, edited as keys: between two keys the value follows a cubic
// Hermite segment shaped by the keys' tangents (a slope of 0 gives an ease in and out); before
// the first key and after the last one it holds their values. A curve without keys is 0
// everywhere.
class AnimationCurve {
public:
    struct Key {
        float Time = 0.0f;
        float Value = 0.0f;
        float InTangent = 0.0f;
        float OutTangent = 0.0f;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);

    // Keeps the keys sorted by time; a key at a time already keyed replaces it.
    void AddKey(Key key);
    void AddKey(float time, float value) { AddKey(Key{time, value, 0.0f, 0.0f}); }
    const std::vector<Key>& Keys() const { return _keys; }
    size_t Length() const { return _keys.size(); }

    float Evaluate(float time) const;

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

private:
    std::vector<Key> _keys;
};

} // namespace engine
