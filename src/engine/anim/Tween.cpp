/*
 * Moves a value from where it stands to an end value over time, by a coroutine that runs on the
 * component owning the tween. Each public function wraps a getter and a setter into closures, and
 * Start puts them in a shared TweenState and launches Run, which steps it once a frame until
 * Finish or a kill. Handles and the coroutine own that state, while the run's package holds only
 * weak references, so that Tween::Kill can find tweens by owner.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/RunServices.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/object/Component.h"
#include "engine/object/Transform.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace engine {

enum class TweenPhase { Active, Complete, Killed };

struct TweenState {
    Ref<Component> Owner;
    float Duration = 0.0f;
    Ease Curve = Tween::DEFAULT_EASE;
    float Delay = 0.0f;
    TweenTime Clock = TweenTime::Scaled;
    std::function<void()> Completed;
    // Reads the start value; called once, when the delay is over.
    std::function<void()> Begin;
    // Writes the value at a share of the way (eased); 1 writes the end value exactly.
    std::function<void(float)> Apply;
    // Leaves Active once, for Complete or Killed, except that a kill in Complete mode passes
    // through Killed to Complete.
    TweenPhase Phase = TweenPhase::Active;
    bool Begun = false;
    RoutineHandle Handle;
};

namespace {
// The tweening package of one run: whether the game initialised it, and the tweens it started.
struct TweenPackage {
    bool Initialized = false;
    std::vector<std::weak_ptr<TweenState>> Running;
};

TweenPackage& Package() { return RunServices::Current().Get<TweenPackage>(); }
bool& Initialized() { return Package().Initialized; }
std::vector<std::weak_ptr<TweenState>>& Running() { return Package().Running; }

// Also serves a tween killed during its delay, so Begin may still have to read the start value
// before the end value is written.
void Finish(TweenState& s) {
    if (!s.Begun) {
        s.Begun = true;
        if (s.Begin) s.Begin();
    }
    s.Apply(1.0f);
    // Set before the callback runs, so the callback sees a completed tween and a Kill from inside
    // it does nothing. Moving the callback out first releases what it captured as soon as it
    // returns.
    s.Phase = TweenPhase::Complete;
    if (auto callback = std::move(s.Completed)) callback();
}

// The state is taken by value so that the coroutine frame shares ownership and the tween goes on
// when the caller drops its handle.
Routine Run(std::shared_ptr<TweenState> s) {
    // Settings chained onto the new tween in this frame apply before its first step.
    co_await NextFrame{};
    float clock = 0.0f;
    while (s->Phase == TweenPhase::Active) {
        // The clock is chosen anew each frame. Scaled tweens stand still while the time scale is
        // 0.
        clock += s->Clock == TweenTime::Scaled ? Time::DeltaTime() : Time::UnscaledDeltaTime();
        if (clock >= s->Delay) {
            if (!s->Begun) {
                s->Begun = true;
                s->Begin();
            }
            // With a delay of 0.5 and a duration of 2, a clock of 1 gives a share of 0.25. A
            // duration of 0 finishes on the first step after the delay.
            const float share = s->Duration > 0.0f ? (clock - s->Delay) / s->Duration : 1.0f;
            if (share >= 1.0f) {
                Finish(*s);
                co_return;
            }
            s->Apply(Evaluate(s->Curve, share));
        }
        co_await NextFrame{};
    }
}

TweenHandle Start(Component& owner, float duration, std::function<void()> begin, std::function<void(float)> apply) {
    auto s = std::make_shared<TweenState>();
    s->Owner = MakeRef(owner);
    s->Duration = std::max(0.0f, duration);
    s->Begin = std::move(begin);
    s->Apply = std::move(apply);
    s->Handle = owner.StartCoroutine(Run(s));
    if (s->Handle.IsDone()) {
        s->Phase = TweenPhase::Killed; // the owner is inactive: nothing runs
        return TweenHandle(s);
    }
    auto& running = Running();
    // Entries of tweens whose state is gone are removed here, so the list does not grow without
    // end.
    std::erase_if(running, [](const auto& w) { return w.expired(); });
    running.push_back(s);
    return TweenHandle(s);
}

template <typename T>
T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

Color Lerp(const Color& a, const Color& b, float t) {
    return Color{a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

template <typename T>
TweenHandle StartValue(Component& owner, std::function<T()> getter, std::function<void(T)> setter, T end,
                       float duration) {
    // Begin and Apply are separate closures, so they share the start value through this pointer;
    // Begin fills it before Apply first reads it.
    auto start = std::make_shared<T>();
    return Start(
        owner, duration, [getter, start] { *start = getter(); },
        [setter, start, end](float share) { setter(share >= 1.0f ? end : Lerp(*start, end, share)); });
}
} // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (_state) _state->Curve = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (_state) _state->Delay = std::max(0.0f, seconds);
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(TweenTime time) {
    if (_state) _state->Clock = time;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    // Replaces any earlier callback. One set after the tween has ended is not called.
    if (_state) _state->Completed = std::move(callback);
    return *this;
}

void TweenHandle::Kill(KillMode mode) {
    if (!_state || _state->Phase != TweenPhase::Active) return;
    // Hold the state: stopping the routine frees the routine's own reference.
    const std::shared_ptr<TweenState> s = _state;
    Component* owner = s->Owner.Get();
    // Without its owner the tween just ends, even in Complete mode: setters such as those of the
    // fades hold references into the owner, so they must not run now.
    if (!owner) {
        s->Phase = TweenPhase::Killed;
        return;
    }
    // No longer Active before the coroutine is stopped, so a nested Kill returns at once. In
    // Complete mode Finish then writes the end value and runs the callback.
    s->Phase = TweenPhase::Killed;
    owner->StopCoroutine(s->Handle);
    if (mode == KillMode::Complete) Finish(*s);
}

// The owner is tested too, because a tween whose owner is gone can still have the phase Active.
bool TweenHandle::IsActive() const { return _state && _state->Phase == TweenPhase::Active && _state->Owner; }

bool TweenHandle::IsComplete() const { return _state && _state->Phase == TweenPhase::Complete; }

// Only records the flag for this run; starting a tween here does not test it.
void Tween::Init() { Initialized() = true; }
bool Tween::IsInitialized() { return Initialized(); }

TweenHandle Tween::To(Component& owner, std::function<float()> getter, std::function<void(float)> setter,
                      float endValue, float duration) {
    return StartValue<float>(owner, std::move(getter), std::move(setter), endValue, duration);
}

TweenHandle Tween::To(Component& owner, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                      glm::vec3 endValue, float duration) {
    return StartValue<glm::vec3>(owner, std::move(getter), std::move(setter), endValue, duration);
}

TweenHandle Tween::To(Component& owner, std::function<Color()> getter, std::function<void(Color)> setter,
                      Color endValue, float duration) {
    return StartValue<Color>(owner, std::move(getter), std::move(setter), endValue, duration);
}

namespace {
// Every fade animates one alpha value that lives in the component it fades.
TweenHandle FadeAlpha(Component& owner, float& alpha, float endAlpha, float duration) {
    // The closures keep a reference to alpha, so it must be a member of the owner, whose coroutine
    // does the writing.
    return Tween::To(
        owner, [&alpha] { return alpha; }, [&alpha](float a) { alpha = a; }, endAlpha, duration);
}
} // namespace

TweenHandle Tween::Fade(CanvasGroup& group, float endAlpha, float duration) {
    return FadeAlpha(group, group.Alpha, endAlpha, duration);
}

TweenHandle Tween::Fade(Image& image, float endAlpha, float duration) {
    return FadeAlpha(image, image.GraphicColor.A, endAlpha, duration);
}

TweenHandle Tween::Fade(Text& text, float endAlpha, float duration) {
    return FadeAlpha(text, text.GraphicColor.A, endAlpha, duration);
}

TweenHandle Tween::Fade(SpriteRenderer& sprite, float endAlpha, float duration) {
    return FadeAlpha(sprite, sprite.SpriteColor.A, endAlpha, duration);
}

// The alpha channel is animated as well, so a Fade on the same image at the same time would write
// to the same value.
TweenHandle Tween::ToColor(Image& image, Color endColor, float duration) {
    return To(
        image, [&image] { return image.GraphicColor; }, [&image](Color c) { image.GraphicColor = c; }, endColor,
        duration);
}

TweenHandle Tween::ToColor(Text& text, Color endColor, float duration) {
    return To(
        text, [&text] { return text.GraphicColor; }, [&text](Color c) { text.GraphicColor = c; }, endColor,
        duration);
}

TweenHandle Tween::ToColor(SpriteRenderer& sprite, Color endColor, float duration) {
    return To(
        sprite, [&sprite] { return sprite.SpriteColor; }, [&sprite](Color c) { sprite.SpriteColor = c; },
        endColor, duration);
}

// The transform itself is the owner, here and in the moves below, so these tweens are found by
// killing the transform's tweens, not those of an image on the same object.
TweenHandle Tween::Scale(Transform& transform, glm::vec3 endScale, float duration) {
    return To(
        transform, [&transform] { return transform.LocalScale(); },
        [&transform](glm::vec3 v) { transform.SetLocalScale(v); }, endScale, duration);
}

TweenHandle Tween::Scale(Transform& transform, float endScale, float duration) {
    return Scale(transform, glm::vec3(endScale), duration);
}

TweenHandle Tween::Move(Transform& transform, glm::vec3 endPosition, float duration) {
    return To(
        transform, [&transform] { return transform.Position(); },
        [&transform](glm::vec3 v) { transform.SetPosition(v); }, endPosition, duration);
}

TweenHandle Tween::MoveLocal(Transform& transform, glm::vec3 endPosition, float duration) {
    return To(
        transform, [&transform] { return transform.LocalPosition(); },
        [&transform](glm::vec3 v) { transform.SetLocalPosition(v); }, endPosition, duration);
}

int Tween::Kill(Component& owner, KillMode mode) {
    // Collected before any is killed, because in Complete mode callbacks may start new tweens and
    // so change the running list. Tweens started that way are not killed by this call.
    std::vector<std::shared_ptr<TweenState>> found;
    for (const auto& w : Running())
        if (auto s = w.lock(); s && s->Phase == TweenPhase::Active && s->Owner.Get() == &owner) found.push_back(s);
    for (auto& s : found) TweenHandle(s).Kill(mode);
    return static_cast<int>(found.size());
}

namespace services {
void MakeTweens(RunServices& services) { services.Make<TweenPackage>(); }
} // namespace services

} // namespace engine
