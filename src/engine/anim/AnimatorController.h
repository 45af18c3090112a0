#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool };

struct AnimatorParameter {
    std::string Name;
    int Id = 0; // Animator::StringToHash(Name)
    AnimatorParameterType Type = AnimatorParameterType::Trigger;
    bool DefaultBool = false;
};

// One condition of a transition: a trigger that is set (and is used up by the transition), or a
// bool parameter that has the given value.
struct AnimatorCondition {
    int ParameterId = 0;
    bool BoolValue = true; // for bool parameters
};

// A jump from one state (or from any state) to another, taken at the machine's update when all
// its conditions hold and, with an exit time, once the state's normalised time has reached it.
// Jumps are immediate (no cross-fade): the target starts at time 0. A transition from any state
// may restart the state the layer is already in.
struct AnimatorTransition {
    static constexpr int ANY_STATE = -1;

    int FromState = ANY_STATE; // index into the layer's states
    int ToState = 0;
    std::vector<AnimatorCondition> Conditions;
    bool HasExitTime = false;
    float ExitTime = 1.0f; // normalised time of the source state
};

struct AnimatorState {
    std::string Name;
    int NameHash = 0;
    std::shared_ptr<const AnimationClip> Clip; // may be empty: the state then animates nothing
    float Speed = 1.0f;
};

struct AnimatorLayer {
    std::string Name;
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> Transitions; // tried in the order added
    int DefaultState = 0;
};

// A state machine defined in code and shared by every animator that plays it. Build it once,
// then hand it to animators as a shared pointer to const. Layer 0 ("Base Layer") always exists.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddTrigger("Drop");
//   c->AddState("Hold", holdClip);
//   c->AddState("Drop", dropClip);
//   c->AddAnyStateTransition("Drop").WhenTrigger("Drop");
class AnimatorController {
public:
    AnimatorController();

    // Adds a parameter once; adding a name again returns the existing one.
    AnimatorController& AddTrigger(std::string name);
    AnimatorController& AddBool(std::string name, bool defaultValue = false);

    int AddLayer(std::string name);
    // The first state added to a layer is its default state.
    AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, int layer = 0,
                                 float speed = 1.0f);
    AnimatorController& SetDefaultState(std::string_view name, int layer = 0);

    // Fluent builder of one transition; the states and parameters must exist (a name that does
    // not is a programming error and throws std::invalid_argument).
    class TransitionBuilder {
    public:
        TransitionBuilder& WhenTrigger(std::string_view trigger);
        TransitionBuilder& WhenBool(std::string_view parameter, bool value);
        TransitionBuilder& AfterExitTime(float normalisedTime = 1.0f);

    private:
        friend class AnimatorController;
        TransitionBuilder(AnimatorController& owner, int layer, size_t index)
            : _owner(owner), _layer(layer), _index(index) {}
        AnimatorTransition& Get();
        AnimatorController& _owner;
        int _layer;
        size_t _index;
    };
    TransitionBuilder AddTransition(std::string_view fromState, std::string_view toState, int layer = 0);
    TransitionBuilder AddAnyStateTransition(std::string_view toState, int layer = 0);

    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const AnimatorParameter* FindParameter(int id) const;
    const std::vector<AnimatorLayer>& Layers() const { return _layers; }
    // Index of the state in the layer, or -1.
    int FindState(std::string_view name, int layer = 0) const;
    int FindState(int nameHash, int layer) const;

private:
    int RequireState(std::string_view name, int layer) const;
    const AnimatorParameter& RequireParameter(std::string_view name) const;

    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorLayer> _layers;
};

} // namespace engine
