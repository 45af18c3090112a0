/*
 * Runs the state machine an AnimatorController describes: for each layer, Step moves the clock,
 * tries the transitions and writes the pose of the state it ends in, then delivers the animation
 * events gathered on the way. The controller is only read here; what belongs to one animator lies
 * in _layers, indexed like the controller's layers, and in the trigger and bool maps that all
 * layers share. SetController comes first, since without a controller parameters cannot be set and
 * Step does nothing. Clip paths are resolved to nodes on first use and cached.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationTarget.h"
#include "engine/gui/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// A state without a clip still has a play length, so that exit times and normalised time work.
constexpr float kEmptyStateLength = 1.0f;

float LengthOf(const AnimatorState& state) { return state.Clip ? state.Clip->Length() : kEmptyStateLength; }
} // namespace

struct Animator::Binding {
    bool Resolved = false;
    Ref<Transform> Node;
    std::vector<std::shared_ptr<AnimationTarget>> Targets;
};

bool AnimatorStateInfo::IsName(std::string_view name) const { return ShortNameHash == Animator::StringToHash(name); }

// Defined here and not in the header, because destroying the map of unique_ptr<Binding> needs the
// full Binding type.
Animator::Animator() = default;
Animator::~Animator() = default;

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: cheap, stable across runs and platforms, and good enough for a few dozen names.
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, so a name
        // hashes alike on each platform.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    // The 32 bits are kept, so an identifier may be negative. Lookups compare only this number, so
    // two names with equal hashes would count as one.
    return static_cast<int>(hash);
}

// Drops what was tied to the former controller: layer clocks, set triggers, bool values and cached
// nodes. _warnedIds stays, so an identifier is logged once per animator. No pose is written until
// the next Step or Play.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _layers.clear();
    _triggers.clear();
    _bools.clear();
    _bindings.clear();
    if (!_controller) return;
    for (const auto& p : _controller->Parameters())
        if (p.Type == AnimatorParameterType::Bool) _bools[p.Id] = p.DefaultBool;
    for (const auto& layer : _controller->Layers()) _layers.push_back({layer.DefaultState, 0.0f, true});
}

// The type must match too, so SetBool with a trigger's name is refused. Without a controller every
// identifier is unknown.
bool Animator::Known(int id, AnimatorParameterType type, std::string_view what) const {
    const AnimatorParameter* p = _controller ? _controller->FindParameter(id) : nullptr;
    if (p && p->Type == type) return true;
    if (std::find(_warnedIds.begin(), _warnedIds.end(), id) == _warnedIds.end()) {
        _warnedIds.push_back(id);
        Log::Warning("Animator on " + GetGameObject().Name + ": no " + std::string(what) + " parameter " +
                     std::to_string(id));
    }
    return false;
}

void Animator::SetTrigger(int id) {
    if (Known(id, AnimatorParameterType::Trigger, "trigger")) _triggers[id] = true;
}
void Animator::SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
void Animator::ResetTrigger(int id) { _triggers.erase(id); }
void Animator::ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
bool Animator::IsTriggerSet(int id) const {
    const auto it = _triggers.find(id);
    return it != _triggers.end() && it->second;
}

void Animator::SetBool(int id, bool value) {
    if (Known(id, AnimatorParameterType::Bool, "bool")) _bools[id] = value;
}
void Animator::SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
bool Animator::GetBool(int id) const {
    const auto it = _bools.find(id);
    return it != _bools.end() && it->second;
}
bool Animator::GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    if (!_controller || layerIndex < 0 || layerIndex >= static_cast<int>(_layers.size())) return {};
    const auto& layer = _controller->Layers()[static_cast<size_t>(layerIndex)];
    const LayerState& ls = _layers[static_cast<size_t>(layerIndex)];
    // A layer may have no states at all, in which case even index 0 is out of range.
    if (ls.State < 0 || ls.State >= static_cast<int>(layer.States.size())) return {};
    const AnimatorState& state = layer.States[static_cast<size_t>(ls.State)];
    const float length = LengthOf(state);
    // For example, 1.5 s into a clip of 0.6 s gives a normalised time of 2.5.
    return AnimatorStateInfo{state.NameHash, ls.Time / length, length, state.Clip && state.Clip->IsLooping()};
}

// Enters the state without looking at conditions or triggers. With normalizedTime 0.5 and a clip
// of 2 s, the state starts at 1 s and that pose is written before the call returns.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!_controller || layer < 0 || layer >= static_cast<int>(_layers.size())) return;
    const int state = _controller->FindState(stateName, layer);
    if (state < 0) {
        Log::Warning("Animator on " + GetGameObject().Name + ": no state \"" + std::string(stateName) + "\"");
        return;
    }
    const auto& s = _controller->Layers()[static_cast<size_t>(layer)].States[static_cast<size_t>(state)];
    EnterState(static_cast<size_t>(layer), state, normalizedTime * LengthOf(s));
    ApplyPose(static_cast<size_t>(layer));
}

void Animator::EnterState(size_t layer, int state, float time) {
    _layers[layer].State = state;
    _layers[layer].Time = time;
    _layers[layer].Fresh = true;
}

void Animator::Update() {
    Step(UpdateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Animator::Step(float deltaSeconds) {
    if (!_controller) return;
    // Keep the controller alive through the step, even if an event handler replaces it.
    const std::shared_ptr<const AnimatorController> controller = _controller;
    std::vector<const AnimationEvent*> events;
    for (size_t i = 0; i < _layers.size(); ++i) {
        // Advancing comes first so that exit times see this step's time; the pose comes last so
        // that a state entered now is shown in the same step.
        Advance(i, deltaSeconds, events);
        TryTransitions(i);
        ApplyPose(i);
    }
    // Handlers run after all layers are done, so one that calls Play or SetController does not
    // disturb the loop above. An event is delivered even if its layer has just left the state that
    // owns it.
    if (events.empty()) return;
    const auto receivers = GetGameObject().GetComponents<AnimationEventReceiver>();
    for (const AnimationEvent* e : events)
        for (AnimationEventReceiver* r : receivers) {
            try {
                r->OnAnimationEventCall(e->FunctionName, e->Text);
            } catch (const std::exception& ex) {
                Log::Error("Animator event " + e->FunctionName + " failed: " + ex.what());
            } catch (...) {
                Log::Error("Animator event " + e->FunctionName + " failed: unknown exception");
            }
        }
}

void Animator::Advance(size_t layerIndex, float delta, std::vector<const AnimationEvent*>& events) {
    LayerState& ls = _layers[layerIndex];
    const auto& layer = _controller->Layers()[layerIndex];
    if (ls.State < 0 || ls.State >= static_cast<int>(layer.States.size())) return;
    const AnimatorState& state = layer.States[static_cast<size_t>(ls.State)];
    const float previous = ls.Time;
    const bool fresh = ls.Fresh;
    // A negative speed runs the clock backwards, but not below 0; no events are collected on the
    // way back.
    ls.Time = std::max(0.0f, ls.Time + delta * Speed * state.Speed);
    ls.Fresh = false;
    if (!state.Clip || state.Clip->Events().empty() || ls.Time <= previous) return;

    // Events between the previous time and this one, on every pass of a looping clip; one at the
    // very start of a state fires on the state's first update.
    const float length = state.Clip->Length();
    const bool loop = state.Clip->IsLooping();
    // A long step can cover several passes. With a looping clip of 1 s, moving from 0.9 to 2.2
    // visits passes 0 to 2, and an event at 0.1 is found at 1.1 and 2.1. A clip played once has
    // only pass 0.
    const auto firstPass = static_cast<long>(std::floor(previous / length));
    const auto lastPass = loop ? static_cast<long>(std::floor(ls.Time / length)) : 0L;
    for (long pass = loop ? firstPass : 0L; pass <= lastPass; ++pass) {
        const float offset = static_cast<float>(pass) * length;
        for (const AnimationEvent& e : state.Clip->Events()) {
            const float at = offset + e.Time;
            // Apart from a fresh state, the interval excludes its start and includes its end, so
            // an event exactly on the border of two steps is not sent twice.
            const bool afterPrevious = at > previous || (fresh && at >= previous);
            if (afterPrevious && at <= ls.Time) events.push_back(&e);
        }
    }
}

// Takes at most one transition per layer and step. Triggers are shared, so one used up by layer 0
// is no longer set when layer 1 is tried.
void Animator::TryTransitions(size_t layerIndex) {
    LayerState& ls = _layers[layerIndex];
    const auto& layer = _controller->Layers()[layerIndex];
    // Read once, before any jump; a transition from any state measures its exit time against the
    // current state.
    const float normalized = GetCurrentAnimatorStateInfo(static_cast<int>(layerIndex)).NormalizedTime;
    for (const AnimatorTransition& t : layer.Transitions) {
        if (t.FromState != AnimatorTransition::ANY_STATE && t.FromState != ls.State) continue;
        if (t.HasExitTime && normalized < t.ExitTime) continue;
        if (t.Conditions.empty() && !t.HasExitTime) continue; // would fire every update
        bool holds = true;
        for (const AnimatorCondition& c : t.Conditions) {
            const AnimatorParameter* p = _controller->FindParameter(c.ParameterId);
            if (!p) holds = false;
            else if (p->Type == AnimatorParameterType::Trigger) holds = IsTriggerSet(c.ParameterId);
            else holds = GetBool(c.ParameterId) == c.BoolValue;
            if (!holds) break;
        }
        if (!holds) continue;
        // Triggers are cleared only once all conditions hold, so a transition that fails on a
        // later condition leaves them set for others.
        for (const AnimatorCondition& c : t.Conditions) {
            const AnimatorParameter* p = _controller->FindParameter(c.ParameterId);
            if (p && p->Type == AnimatorParameterType::Trigger) _triggers.erase(c.ParameterId);
        }
        EnterState(layerIndex, t.ToState, 0.0f);
        return;
    }
}

Animator::Binding& Animator::BindingFor(const std::string& path) {
    auto& slot = _bindings[path];
    if (!slot) slot = std::make_unique<Binding>();
    Binding& b = *slot;
    // A path that matched no child stays cached as an empty binding, so the search and its warning
    // are not repeated every frame. A binding that had targets is looked up again once its node is
    // gone.
    if (b.Resolved && (b.Node || b.Targets.empty())) return b;
    b.Resolved = true;
    GameObject* object = path.empty() ? &GetGameObject() : GetGameObject().FindChild(path);
    if (!object) {
        Log::Warning("Animator on " + GetGameObject().Name + ": no child \"" + path + "\" to animate");
        return b;
    }
    b.Node = MakeRef(object->GetTransform());
    b.Targets = AnimationTargets::On(*object);
    return b;
}

// Values are written directly, without blending, so when two layers animate the same property in a
// step the higher index wins. A state without a clip leaves the last written pose in place.
void Animator::ApplyPose(size_t layerIndex) {
    const LayerState& ls = _layers[layerIndex];
    const auto& layer = _controller->Layers()[layerIndex];
    if (ls.State < 0 || ls.State >= static_cast<int>(layer.States.size())) return;
    const AnimatorState& state = layer.States[static_cast<size_t>(ls.State)];
    if (!state.Clip) return;
    const AnimationClip& clip = *state.Clip;
    const float length = clip.Length();
    // At time 2.5 a looping clip of 1 s is sampled at 0.5, while one played once stays at its end.
    const float t = clip.IsLooping() ? std::fmod(ls.Time, length) : std::min(ls.Time, length);

    for (const auto& track : clip.VectorTracks()) {
        Transform* node = BindingFor(track.Path).Node.Get();
        if (!node || track.Keys.empty()) continue;
        const glm::vec3 v = AnimationClip::Sample(track.Keys, t);
        switch (track.Target) {
        case AnimationClip::Property::Position:
            // An interface element is placed by its anchored position, as its scene sets it.
            if (auto* rect = dynamic_cast<RectTransform*>(node)) rect->SetAnchoredPosition(glm::vec2(v));
            else node->SetLocalPosition(v);
            break;
        // The keys hold Euler angles in degrees; the quaternion is built only after sampling.
        case AnimationClip::Property::Rotation: node->SetLocalRotation(glm::quat(glm::radians(v))); break;
        case AnimationClip::Property::Scale: node->SetLocalScale(v); break;
        }
    }
    for (const auto& track : clip.AlphaTracks()) {
        if (track.Keys.empty()) continue;
        const float a = AnimationClip::Sample(track.Keys, t);
        for (const auto& target : BindingFor(track.Path).Targets) target->SetAnimatedAlpha(a);
    }
    for (const auto& track : clip.SpriteTracks()) {
        if (track.Keys.empty()) continue;
        const std::string& key = AnimationClip::Sample(track.Keys, t);
        for (const auto& target : BindingFor(track.Path).Targets) target->SetAnimatedSprite(key);
    }
}

} // namespace engine
