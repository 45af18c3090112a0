/*
 * Stores an animation's keys and events in time order and reads values back at a given time. The
 * builder methods sort each track as it is added, and the lookups depend on that order, because
 * they search by halves and take the last entry as the latest. The Sample functions keep no
 * playback state: the caller passes a track's keys and a time, and looping is left to the caller
 * as well.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

namespace {
// The floor for a derived length only; a positive length given to the constructor is returned as
// it is, even if shorter.
constexpr float kShortestLength = 1.0f / 60.0f;

template <typename T>
void SortKeys(std::vector<Keyframe<T>>& keys) {
    // Stable, so keys at the same time keep the order they were given in, which decides the value
    // held at that time.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.Time < b.Time; });
}

template <typename T>
float LastKeyTime(const std::vector<Keyframe<T>>& keys) {
    return keys.empty() ? 0.0f : keys.back().Time;
}

// The index of the last key at or before `time`, or -1 before the first key.
template <typename T>
int KeyBefore(const std::vector<Keyframe<T>>& keys, float time) {
    // Finds the first key after the time, then steps back one. For keys at 0, 1, 1 and 2 and time
    // 1 it stops at index 3, so the result is 2, the later of the two equal keys.
    const auto it = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Keyframe<T>& k) { return t < k.Time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// Keys 10 at 0 s and 20 at 2 s give 12.5 at 0.5 s. Two keys at one time make a jump: the value
// heads for the first of them, then continues from the second.
template <typename T>
T Interpolate(const std::vector<Keyframe<T>>& keys, float time) {
    if (keys.empty()) return T{};
    const int i = KeyBefore(keys, time);
    if (i < 0) return keys.front().Value;
    if (i + 1 >= static_cast<int>(keys.size())) return keys.back().Value;
    const auto& a = keys[static_cast<size_t>(i)];
    const auto& b = keys[static_cast<size_t>(i) + 1];
    const float span = b.Time - a.Time;
    const float t = span > 0.0f ? (time - a.Time) / span : 1.0f;
    return a.Value + (b.Value - a.Value) * t;
}
} // namespace

AnimationClip::AnimationClip(std::string name, float length, ClipWrap wrap)
    : _name(std::move(name)), _length(length), _wrap(wrap) {}

// A given length wins even when keys lie beyond it. Otherwise the length is worked out on each
// call, so it grows as tracks and events are added.
float AnimationClip::Length() const {
    if (_length > 0.0f) return _length;
    float last = 0.0f;
    for (const auto& t : _vectorTracks) last = std::max(last, LastKeyTime(t.Keys));
    for (const auto& t : _alphaTracks) last = std::max(last, LastKeyTime(t.Keys));
    for (const auto& t : _spriteTracks) last = std::max(last, LastKeyTime(t.Keys));
    if (!_events.empty()) last = std::max(last, _events.back().Time);
    return std::max(last, kShortestLength);
}

// The keys are taken by value, so sorting leaves the caller's list alone. A second call with the
// same path adds another track rather than replacing the first.
AnimationClip& AnimationClip::Position(std::vector<Keyframe<glm::vec3>> keys, std::string path) {
    SortKeys(keys);
    _vectorTracks.push_back({std::move(path), Property::Position, std::move(keys)});
    return *this;
}

// Each angle is interpolated as a plain number, without seeking the shorter turn: halfway from 350
// to 10 degrees is 180.
AnimationClip& AnimationClip::Rotation(std::vector<Keyframe<glm::vec3>> eulerDegreeKeys, std::string path) {
    SortKeys(eulerDegreeKeys);
    _vectorTracks.push_back({std::move(path), Property::Rotation, std::move(eulerDegreeKeys)});
    return *this;
}

AnimationClip& AnimationClip::Scale(std::vector<Keyframe<glm::vec3>> keys, std::string path) {
    SortKeys(keys);
    _vectorTracks.push_back({std::move(path), Property::Scale, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Alpha(std::vector<Keyframe<float>> keys, std::string path) {
    SortKeys(keys);
    _alphaTracks.push_back({std::move(path), std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Sprite(std::vector<Keyframe<std::string>> keys, std::string path) {
    SortKeys(keys);
    _spriteTracks.push_back({std::move(path), std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string functionName, std::string text) {
    AnimationEvent e{time, std::move(functionName), std::move(text)};
    // Inserts after events at the same time, so those keep the order in which they were added.
    const auto at = std::upper_bound(_events.begin(), _events.end(), time,
                                     [](float t, const AnimationEvent& x) { return t < x.Time; });
    _events.insert(at, std::move(e));
    return *this;
}

glm::vec3 AnimationClip::Sample(const std::vector<Keyframe<glm::vec3>>& keys, float time) {
    return Interpolate(keys, time);
}

float AnimationClip::Sample(const std::vector<Keyframe<float>>& keys, float time) { return Interpolate(keys, time); }

// Returns a reference into the keys, valid only while that vector is unchanged; the static string
// gives an empty track something lasting to refer to. Before the first key, index -1 is raised to
// 0.
const std::string& AnimationClip::Sample(const std::vector<Keyframe<std::string>>& keys, float time) {
    static const std::string none;
    if (keys.empty()) return none;
    const int i = KeyBefore(keys, time);
    return keys[static_cast<size_t>(std::max(i, 0))].Value;
}

} // namespace engine
