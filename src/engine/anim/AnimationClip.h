#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

template <typename T>
struct Keyframe {
    float Time = 0.0f; // seconds from the start of the clip
    T Value{};
};

// A function called by name with a text at a moment of a clip; see AnimationEventReceiver.
struct AnimationEvent {
    float Time = 0.0f;
    std::string FunctionName;
    std::string Text;
};

enum class ClipWrap { Once, Loop };

// One animation, defined in code: keyed tracks of a node's local position (the anchored position
// of an interface element), rotation (Euler angles in degrees), scale, alpha and sprite, each on the animator's own object (empty path) or on a
// child reached by a path of names separated by "/". Values between keys are interpolated in a
// straight line; sprites switch at their keys. Before the first key a track holds the first value,
// after the last key the last one.
class AnimationClip {
public:
    explicit AnimationClip(std::string name, float length = 0.0f, ClipWrap wrap = ClipWrap::Once);

    const std::string& Name() const { return _name; }
    // The clip's length: the one given, or else the time of its last key or event (at least a
    // tiny positive length, so that normalised time is always defined).
    float Length() const;
    ClipWrap Wrap() const { return _wrap; }
    bool IsLooping() const { return _wrap == ClipWrap::Loop; }

    AnimationClip& Position(std::vector<Keyframe<glm::vec3>> keys, std::string path = {});
    AnimationClip& Rotation(std::vector<Keyframe<glm::vec3>> eulerDegreeKeys, std::string path = {});
    AnimationClip& Scale(std::vector<Keyframe<glm::vec3>> keys, std::string path = {});
    AnimationClip& Alpha(std::vector<Keyframe<float>> keys, std::string path = {});
    AnimationClip& Sprite(std::vector<Keyframe<std::string>> keys, std::string path = {});
    AnimationClip& Event(float time, std::string functionName, std::string text = {});

    enum class Property { Position, Rotation, Scale };
    struct VectorTrack {
        std::string Path;
        Property Target = Property::Position;
        std::vector<Keyframe<glm::vec3>> Keys;
    };
    struct AlphaTrack {
        std::string Path;
        std::vector<Keyframe<float>> Keys;
    };
    struct SpriteTrack {
        std::string Path;
        std::vector<Keyframe<std::string>> Keys;
    };

    const std::vector<VectorTrack>& VectorTracks() const { return _vectorTracks; }
    const std::vector<AlphaTrack>& AlphaTracks() const { return _alphaTracks; }
    const std::vector<SpriteTrack>& SpriteTracks() const { return _spriteTracks; }
    // Sorted by time.
    const std::vector<AnimationEvent>& Events() const { return _events; }

    static glm::vec3 Sample(const std::vector<Keyframe<glm::vec3>>& keys, float time);
    static float Sample(const std::vector<Keyframe<float>>& keys, float time);
    static const std::string& Sample(const std::vector<Keyframe<std::string>>& keys, float time);

private:
    std::string _name;
    float _length = 0.0f;
    ClipWrap _wrap = ClipWrap::Once;
    std::vector<VectorTrack> _vectorTracks;
    std::vector<AlphaTrack> _alphaTracks;
    std::vector<SpriteTrack> _spriteTracks;
    std::vector<AnimationEvent> _events;
};

} // namespace engine
