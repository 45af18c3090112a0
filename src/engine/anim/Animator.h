#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/object/Component.h"

namespace engine {

class AnimationTarget;
class Transform;

// Where the current state of a layer stands.
struct AnimatorStateInfo {
    int ShortNameHash = 0; // Animator::StringToHash of the state's name
    // Seconds played divided by the clip's length: 0 when the state was entered, 1 after one full
    // play. It keeps growing past 1, on looping clips (2.5 = in the middle of the third play) and
    // on clips played once (which then hold their last pose).
    float NormalizedTime = 0.0f;
    float Length = 0.0f; // seconds of one play of the clip (a state without a clip counts 1 s)
    bool Loop = false;

    bool IsName(std::string_view name) const;
};

enum class AnimatorUpdateMode {
    Normal,       // scaled frame time: stands still while the time scale is 0
    UnscaledTime, // unscaled frame time: interface animations that play while the game is paused
};

// Plays an AnimatorController on its object and the children its clips name.
//
// The machine updates once a frame, in this component's Update (phase 4 of the frame, in
// creation order), and only while it is active and enabled:
//   1. the current state of each layer advances by the frame time × Speed × the state's speed;
//      the clip's events passed on the way are sent to the object's AnimationEventReceivers;
//   2. the layer's transitions are tried in order; the first whose conditions hold is taken and
//      uses up its trigger: its state starts at time 0 (a transition from any state restarts the
//      state the layer is already in);
//   3. the current pose of each layer is written to the transforms and visual elements.
// So a trigger set at any moment takes effect at the machine's next update: later in this frame
// when the animator's Update has not yet run, otherwise in the next frame. A trigger that no
// transition uses stays set until one does or ResetTrigger clears it.
//
// Parameters are reached by identifier (StringToHash of the name, computed once, for example in
// a static) or by name. Setting a parameter the controller lacks does nothing and is logged once.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    // The identifier of a trigger, bool or state name; the same name always gives the same value.
    static int StringToHash(std::string_view name);

    // Starts every layer in its default state at time 0; parameters take their defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _controller.get(); }

    void SetTrigger(int id);
    void SetTrigger(std::string_view name);
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name);
    // Whether the trigger is set and not yet used up.
    bool IsTriggerSet(int id) const;
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value);
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const;

    // The current state of a layer; an empty info (hash 0) without a controller or that layer.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    // Jumps to a state by name at once and writes its pose; unknown names are logged and ignored.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);

    float Speed = 1.0f;
    AnimatorUpdateMode UpdateMode = AnimatorUpdateMode::Normal;

    // One update of the machine by `deltaSeconds`, as Update does with the frame time.
    void Step(float deltaSeconds);

protected:
    void Update() override;

private:
    struct LayerState {
        int State = 0;
        float Time = 0.0f; // seconds in the current state
        bool Fresh = true; // entered and not yet advanced
    };
    struct Binding;

    void EnterState(size_t layer, int state, float time);
    void TryTransitions(size_t layer);
    void Advance(size_t layer, float delta, std::vector<const AnimationEvent*>& events);
    void ApplyPose(size_t layer);
    Binding& BindingFor(const std::string& path);
    bool Known(int id, AnimatorParameterType type, std::string_view what) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<LayerState> _layers;
    std::unordered_map<int, bool> _triggers;
    std::unordered_map<int, bool> _bools;
    std::unordered_map<std::string, std::unique_ptr<Binding>> _bindings;
    mutable std::vector<int> _warnedIds;
};

} // namespace engine
