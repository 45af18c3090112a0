/*
 * Builds the data that animators play: parameters, and layers of states joined by transitions.
 * Names are checked and turned into hashes or list indices while building, so that playing needs
 * no string comparison and mistakes surface at once as std::invalid_argument. States and
 * parameters must therefore be added before the transitions that name them. Lists only grow, which
 * keeps the stored state indices valid.
 */
#include "engine/anim/AnimatorController.h"

#include <stdexcept>

#include "engine/anim/Animator.h"

namespace engine {

AnimatorController::AnimatorController() { AddLayer("Base Layer"); }

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    const int id = Animator::StringToHash(name);
    // The first definition wins: adding a bool under a name already used by a trigger leaves the
    // trigger as it was.
    if (!FindParameter(id)) _parameters.push_back({std::move(name), id, AnimatorParameterType::Trigger, false});
    return *this;
}

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    const int id = Animator::StringToHash(name);
    if (!FindParameter(id)) _parameters.push_back({std::move(name), id, AnimatorParameterType::Bool, defaultValue});
    return *this;
}

int AnimatorController::AddLayer(std::string name) {
    _layers.push_back(AnimatorLayer{std::move(name), {}, {}, 0});
    // The constructor has already taken index 0, so the first layer added by a caller gets index
    // 1.
    return static_cast<int>(_layers.size()) - 1;
}

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                                 int layer, float speed) {
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) throw std::invalid_argument("no animator layer");
    // Hashed first, because the name is moved into the state on the next line.
    const int hash = Animator::StringToHash(name);
    _layers[static_cast<size_t>(layer)].States.push_back({std::move(name), hash, std::move(clip), speed});
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string_view name, int layer) {
    // The right-hand side is evaluated first, so an unknown name or layer throws
    // std::invalid_argument from RequireState and the old default stays.
    _layers.at(static_cast<size_t>(layer)).DefaultState = RequireState(name, layer);
    return *this;
}

// The pointer leads into the parameter list, so adding another parameter may invalidate it.
const AnimatorParameter* AnimatorController::FindParameter(int id) const {
    for (const auto& p : _parameters)
        if (p.Id == id) return &p;
    return nullptr;
}

int AnimatorController::FindState(std::string_view name, int layer) const {
    return FindState(Animator::StringToHash(name), layer);
}

// An unknown layer gives -1 just like an unknown name. If two states share a name, the one added
// first is found.
int AnimatorController::FindState(int nameHash, int layer) const {
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return -1;
    const auto& states = _layers[static_cast<size_t>(layer)].States;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].NameHash == nameHash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::RequireState(std::string_view name, int layer) const {
    const int index = FindState(name, layer);
    if (index < 0) throw std::invalid_argument("no animator state \"" + std::string(name) + "\"");
    return index;
}

const AnimatorParameter& AnimatorController::RequireParameter(std::string_view name) const {
    const AnimatorParameter* p = FindParameter(Animator::StringToHash(name));
    if (!p) throw std::invalid_argument("no animator parameter \"" + std::string(name) + "\"");
    return *p;
}

AnimatorController::TransitionBuilder AnimatorController::AddTransition(std::string_view fromState,
                                                                        std::string_view toState, int layer) {
    AnimatorTransition t;
    // This also checks the layer, since RequireState throws for one that does not exist; the plain
    // indexing below relies on that.
    t.FromState = RequireState(fromState, layer);
    t.ToState = RequireState(toState, layer);
    auto& transitions = _layers[static_cast<size_t>(layer)].Transitions;
    transitions.push_back(t);
    // The builder keeps an index and not a reference, because adding further transitions may move
    // the list's elements. It refers to this controller, which must outlive it.
    return TransitionBuilder(*this, layer, transitions.size() - 1);
}

AnimatorController::TransitionBuilder AnimatorController::AddAnyStateTransition(std::string_view toState,
                                                                                int layer) {
    AnimatorTransition t;
    // FromState keeps its default, ANY_STATE. Until a condition or an exit time is added, the
    // animator skips the transition.
    t.ToState = RequireState(toState, layer);
    auto& transitions = _layers[static_cast<size_t>(layer)].Transitions;
    transitions.push_back(t);
    return TransitionBuilder(*this, layer, transitions.size() - 1);
}

AnimatorTransition& AnimatorController::TransitionBuilder::Get() {
    return _owner._layers[static_cast<size_t>(_layer)].Transitions[_index];
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::WhenTrigger(std::string_view trigger) {
    const AnimatorParameter& p = _owner.RequireParameter(trigger);
    if (p.Type != AnimatorParameterType::Trigger)
        throw std::invalid_argument("animator parameter \"" + std::string(trigger) + "\" is not a trigger");
    // Conditions add up: chaining several calls means all of them must hold. The true is not read
    // for a trigger.
    Get().Conditions.push_back({p.Id, true});
    return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::WhenBool(std::string_view parameter,
                                                                                      bool value) {
    const AnimatorParameter& p = _owner.RequireParameter(parameter);
    if (p.Type != AnimatorParameterType::Bool)
        throw std::invalid_argument("animator parameter \"" + std::string(parameter) + "\" is not a bool");
    Get().Conditions.push_back({p.Id, value});
    return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::AfterExitTime(float normalisedTime) {
    // With a value of 0.5 and a clip of 2 s, the transition waits for 1 s of state time. A second
    // call replaces the first value.
    Get().HasExitTime = true;
    Get().ExitTime = normalisedTime;
    return *this;
}

} // namespace engine
