#pragma once

#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/anim/Ease.h"
#include "engine/render/Color.h"

namespace engine {

class CanvasGroup;
class Component;
class Image;
class SpriteRenderer;
class Text;
class Transform;

// Which clock a tween runs on.
enum class TweenTime {
    Scaled,   // stands still while the time scale is 0
    Unscaled, // keeps running while the game is paused: windows shown over a paused game
};

enum class KillMode {
    Stop,     // leave the value where it is; the completion callback is not called
    Complete, // jump to the end value and call the completion callback
};

struct TweenState;

// A running tween. Settings made right after creating it (in the same frame) apply from the
// start, so they chain: Tween::Fade(group, 0, 0.5f).SetEase(Ease::InQuad).OnComplete(...).
// An empty handle (default-made, or a tween that could not start) ignores every call.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    TweenHandle& SetEase(Ease ease);
    // Seconds (of the tween's clock) before it starts; the start value is read when it starts.
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetUpdate(TweenTime time);
    // Called once, right after the end value is written; not when the tween is killed with
    // KillMode::Stop or dies with its object.
    TweenHandle& OnComplete(std::function<void()> callback);

    void Kill(KillMode mode = KillMode::Stop);
    // Waiting for its delay or running.
    bool IsActive() const;
    // Reached its end value (or was killed with KillMode::Complete).
    bool IsComplete() const;

private:
    std::shared_ptr<TweenState> _state;
};

// Tweens: a value brought from where it is to an end value over a duration along an easing
// curve. A tween belongs to the component it animates and runs as one of that component's
// routines: it advances in the routine phase of each frame (phase 5 of the frame, after every
// Update, before LateUpdate) by that frame's scaled or unscaled time, starting in the frame after
// it was made, and writes its value there. It dies with its component (and stops, as routines do,
// when the object is deactivated); on an inactive object it does not start (logged), and the
// handle reads neither active nor complete.
class Tween {
public:
    // Sets the package up with its default settings; safe to call more than once.
    static void Init();
    static bool IsInitialized();
    // The curve of tweens that set none.
    static constexpr Ease DEFAULT_EASE = Ease::OutQuad;

    // Any float or vector, through a getter and a setter, animated on `owner`'s lifetime.
    static TweenHandle To(Component& owner, std::function<float()> getter, std::function<void(float)> setter,
                          float endValue, float duration);
    static TweenHandle To(Component& owner, std::function<glm::vec3()> getter,
                          std::function<void(glm::vec3)> setter, glm::vec3 endValue, float duration);
    static TweenHandle To(Component& owner, std::function<Color()> getter, std::function<void(Color)> setter,
                          Color endValue, float duration);

    static TweenHandle Fade(CanvasGroup& group, float endAlpha, float duration);
    static TweenHandle Fade(Image& image, float endAlpha, float duration);
    static TweenHandle Fade(Text& text, float endAlpha, float duration);
    static TweenHandle Fade(SpriteRenderer& sprite, float endAlpha, float duration);
    static TweenHandle ToColor(Image& image, Color endColor, float duration);
    static TweenHandle ToColor(Text& text, Color endColor, float duration);
    static TweenHandle ToColor(SpriteRenderer& sprite, Color endColor, float duration);
    // Local scale.
    static TweenHandle Scale(Transform& transform, glm::vec3 endScale, float duration);
    static TweenHandle Scale(Transform& transform, float endScale, float duration);
    // World position, and local position (for rectangle transforms: the anchored placement).
    static TweenHandle Move(Transform& transform, glm::vec3 endPosition, float duration);
    static TweenHandle MoveLocal(Transform& transform, glm::vec3 endPosition, float duration);

    // Kills every tween that animates `owner`; returns how many were running.
    static int Kill(Component& owner, KillMode mode = KillMode::Stop);
};

} // namespace engine
