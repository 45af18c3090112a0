/*
 * Moves a content rectangle behind a masked viewport by drag, wheel, fling and spring. The pointer
 * handlers record where a drag began, place the content and reset the velocity; LateUpdate
 * measures the velocity during a drag and, once it ends, uses it to coast, spring back or clamp.
 * Overshoot gives the correction that brings the content back to its bounds, and the movement
 * modes differ in how much of it they apply. Position changes go through SetContentPosition, which
 * holds locked axes and notifies listeners.
 */
#include "engine/gui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/RectMask.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/RectTransformUtility.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// The content's rectangle in the viewport's local plane.
Rect ContentInView(const RectTransform& content, const RectTransform& view) {
    const auto corners = content.GetWorldCorners();
    // The inverted start bounds give way to the first corner; a turned content yields its bounding
    // box.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec3& corner : corners) {
        const glm::vec2 p(view.InverseTransformPoint(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

// How far the content lies outside the view along one axis (positive: it must move up/right).
float AxisOvershoot(float contentMin, float contentMax, float viewMin, float viewMax) {
    const float contentSize = contentMax - contentMin, viewSize = viewMax - viewMin;
    if (contentSize <= viewSize) {
        // A short content keeps its top (or left) edge at the view's.
        return 0.0f;
    }
    // A gap at the low edge gives a negative result: content from 10 to 310 in a view from 0 to
    // 100 returns -10.
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMax < viewMax) return viewMax - contentMax;
    return 0.0f;
}

// Rubber band: how far a drag past the edge shows, for a view of this size.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // Grows ever slower and stays below viewSize: a stretch of 100 in a view of 100 shows as about
    // 35.5.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates e to the power -x, which shrinks towards 0 on a long frame. From 100 towards 0,
    // starting at rest with smoothTime 0.2 and dt 0.02, x is 0.2 and exp about 0.819, so the
    // result is about 98.3 with a velocity near -164.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    return target + (change + temp) * exp;
}

} // namespace

void ScrollRect::SetContent(RectTransform* content) { _content = content ? MakeRef(*content) : Ref<RectTransform>(); }

void ScrollRect::SetViewport(RectTransform* viewport) {
    _viewport = viewport ? MakeRef(*viewport) : Ref<RectTransform>();
    if (viewport && !viewport->GetGameObject().GetComponent<RectMask>()) viewport->GetGameObject().AddComponent<RectMask>();
}

void ScrollRect::Awake() {
    RectTransform& own = EnsureRectTransform(GetGameObject());
    // Without a separate viewport the element itself is the view, as in ViewRect, so it carries
    // the mask.
    if (!_viewport && !own.GetGameObject().GetComponent<RectMask>()) GetGameObject().AddComponent<RectMask>();
}

RectTransform& ScrollRect::ViewRect() const {
    if (RectTransform* viewport = _viewport.Get()) return *viewport;
    return EnsureRectTransform(GetGameObject());
}

glm::vec2 ScrollRect::Overshoot(glm::vec2 delta) const {
    RectTransform* content = _content.Get();
    if (!content) return glm::vec2(0.0f);
    const Rect view = ViewRect().GetRect();
    Rect c = ContentInView(*content, ViewRect());
    // Tests the content as if already moved by delta, so callers can correct a position before
    // applying it.
    c.X += delta.x;
    c.Y += delta.y;
    glm::vec2 over(AxisOvershoot(c.XMin(), c.XMax(), view.XMin(), view.XMax()),
                   AxisOvershoot(c.YMin(), c.YMax(), view.YMin(), view.YMax()));
    // A content shorter than the view sits at its top.
    if (c.Height <= view.Height) over.y = view.YMax() - c.YMax();
    // Replaces the 0 from AxisOvershoot: a narrow content is pulled to the left edge, whichever
    // way it strayed.
    if (c.Width <= view.Width) over.x = view.XMin() - c.XMin();
    // A locked axis reports nothing to correct, so the callers do not move the content along it.
    if (!Horizontal) over.x = 0.0f;
    if (!Vertical) over.y = 0.0f;
    return over;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    RectTransform* content = _content.Get();
    if (!content) return;
    const glm::vec2 current = content->AnchoredPosition();
    if (!Horizontal) position.x = current.x;
    if (!Vertical) position.y = current.y;
    // LateUpdate calls this at rest too; returning here keeps listeners quiet until something
    // moves.
    if (position == current) return;
    content->SetAnchoredPosition(position);
    _onValueChanged.Invoke(glm::vec2(HorizontalNormalizedPosition(), VerticalNormalizedPosition()));
}

float ScrollRect::VerticalNormalizedPosition() const {
    RectTransform* content = _content.Get();
    if (!content) return 0.0f;
    const Rect view = ViewRect().GetRect();
    const Rect c = ContentInView(*content, ViewRect());
    // There is no range to divide by here: a short content with room below it reads 1, one on the
    // bottom edge 0.
    if (c.Height <= view.Height) return c.YMin() > view.YMin() ? 1.0f : 0.0f;
    // 0 is the bottom and 1 the top: a content 300 tall that starts 50 below a view 100 tall gives
    // 50 / 200 = 0.25. A stretched drag can go outside 0..1.
    return (view.YMin() - c.YMin()) / (c.Height - view.Height);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    RectTransform* content = _content.Get();
    if (!content) return;
    const Rect view = ViewRect().GetRect();
    const Rect c = ContentInView(*content, ViewRect());
    if (c.Height <= view.Height) return;
    const float targetMin = view.YMin() - value * (c.Height - view.Height);
    // The content's own plane is assumed parallel to the viewport's (a scroll view is never turned inside).
    const float scale = content->LossyScale().y / std::max(1e-6f, ViewRect().LossyScale().y);
    const float delta = (targetMin - c.YMin()) / std::max(1e-6f, scale);
    // Otherwise a running fling would carry the content on from the position set here.
    _velocity.y = 0.0f;
    const bool vertical = Vertical;
    // Raised for the call, since SetContentPosition would put y back on a locked axis.
    Vertical = true;
    SetContentPosition(content->AnchoredPosition() + glm::vec2(0.0f, delta));
    Vertical = vertical;
}

float ScrollRect::HorizontalNormalizedPosition() const {
    RectTransform* content = _content.Get();
    if (!content) return 0.0f;
    const Rect view = ViewRect().GetRect();
    const Rect c = ContentInView(*content, ViewRect());
    if (c.Width <= view.Width) return c.XMin() < view.XMin() ? 1.0f : 0.0f;
    return (view.XMin() - c.XMin()) / (c.Width - view.Width);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    RectTransform* content = _content.Get();
    if (!content) return;
    const Rect view = ViewRect().GetRect();
    const Rect c = ContentInView(*content, ViewRect());
    if (c.Width <= view.Width) return;
    const float targetMin = view.XMin() - value * (c.Width - view.Width);
    const float scale = content->LossyScale().x / std::max(1e-6f, ViewRect().LossyScale().x);
    _velocity.x = 0.0f;
    const bool horizontal = Horizontal;
    Horizontal = true;
    SetContentPosition(content->AnchoredPosition() + glm::vec2((targetMin - c.XMin()) / std::max(1e-6f, scale), 0.0f));
    Horizontal = horizontal;
}

void ScrollRect::OnPointerDown(PointerEventData& /*eventData*/) {
    // A touch stops a fling, as a finger would.
    _velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !_content) return;
    glm::vec2 local;
    // From where the finger went down, so the content stays under it past the drag threshold.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.PressPosition,
                                                                 eventData.PressEventCamera, local))
        return;
    _pointerStart = local;
    // OnDrag works from this fixed start and not from the last frame, so corrections at the edges
    // do not add up.
    _contentStart = _content->AnchoredPosition();
    _previousPosition = _contentStart;
    _velocity = glm::vec2(0.0f);
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    // A drag whose start was refused in OnBeginDrag stays without effect.
    if (!_dragging || !IsActiveAndEnabled() || !_content) return;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.Position, eventData.PressEventCamera,
                                                                 local))
        return;
    glm::vec2 position = _contentStart + (local - _pointerStart) * ScrollSensitivity;
    const glm::vec2 over = Overshoot(position - _content->AnchoredPosition());
    if (Movement == MovementType::Clamped) position += over;
    else if (Movement == MovementType::Elastic) {
        const Rect view = ViewRect().GetRect();
        // Takes off the full overshoot and gives back the rubber share: 100 too far right in a
        // view 100 wide leaves about 35.5 showing.
        if (over.x != 0.0f) position.x += over.x - RubberDelta(over.x, view.Width);
        if (over.y != 0.0f) position.y += over.y - RubberDelta(over.y, view.Height);
    }
    SetContentPosition(position);
}

// The velocity is kept for LateUpdate to fling with.
void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) { _dragging = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !_content || _dragging) return;
    glm::vec2 scroll = eventData.ScrollDelta;
    // A view that only scrolls sideways takes the wheel's down as right and its up as left.
    if (Horizontal && !Vertical && scroll.x == 0.0f) scroll.x = -scroll.y;
    // Turning the wheel up shows what lies above, so the content moves down; turning it right
    // shows what lies to the right, so the content moves left.
    glm::vec2 delta = -scroll * WHEEL_STEP * ScrollSensitivity;
    if (!Horizontal) delta.x = 0.0f;
    if (!Vertical) delta.y = 0.0f;
    glm::vec2 position = _content->AnchoredPosition() + delta;
    // The wheel stops at the edge in every movement mode, with no rubber band.
    position += Overshoot(position - _content->AnchoredPosition());
    _velocity = glm::vec2(0.0f);
    SetContentPosition(position);
    _previousPosition = _content->AnchoredPosition();
    eventData.Used = true;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    if (!content) return;
    // Scroll views move on unscaled time: a paused game's windows still scroll.
    const float dt = Time::UnscaledDeltaTime();
    if (dt <= 0.0f) return;
    const glm::vec2 position = content->AnchoredPosition();
    if (_dragging) {
        // The speed the finger gives, smoothed over a few frames, is what a release flings with.
        const glm::vec2 frameVelocity = (position - _previousPosition) / dt;
        // At 0.02 s a frame the new speed weighs 0.2; from 0.1 s on it replaces the old one. A
        // finger held still lets the velocity sink, so a late release hardly flings.
        _velocity = glm::mix(_velocity, frameVelocity, std::min(1.0f, dt * 10.0f));
        _previousPosition = position;
        return;
    }
    const glm::vec2 over = Overshoot(glm::vec2(0.0f));
    glm::vec2 next = position;
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !Horizontal : !Vertical) continue;
        if (Movement == MovementType::Elastic && over[axis] != 0.0f) {
            float speed = _velocity[axis];
            // Outside the bounds the spring takes over the fling's velocity, which may carry the
            // content a little further before it turns back.
            next[axis] = SmoothDamp(position[axis], position[axis] + over[axis], speed, Elasticity, dt);
            if (std::abs(speed) < 1.0f) speed = 0.0f;
            _velocity[axis] = speed;
        } else if (Inertia) {
            // The power of dt makes the decay independent of the frame rate: a rate of 0.25 halves
            // the speed in half a second.
            _velocity[axis] *= std::pow(DecelerationRate, dt);
            // The decay alone only approaches zero, so slow speeds are cut to end the fling.
            if (std::abs(_velocity[axis]) < 1.0f) _velocity[axis] = 0.0f;
            next[axis] += _velocity[axis] * dt;
        } else {
            _velocity[axis] = 0.0f;
        }
    }
    if (Movement == MovementType::Clamped) {
        // Checks the position about to be set, not the present one.
        const glm::vec2 clampOver = Overshoot(next - position);
        next += clampOver;
        // A fling that hits an edge ends on that axis and goes on along the other.
        if (clampOver.x != 0.0f) _velocity.x = 0.0f;
        if (clampOver.y != 0.0f) _velocity.y = 0.0f;
    }
    SetContentPosition(next);
    _previousPosition = next;
}

} // namespace engine
