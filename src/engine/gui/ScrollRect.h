#pragma once

#include <glm/glm.hpp>

#include "engine/gui/PointerEventData.h"
#include "engine/gui/UiEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class RectTransform;

// A scroll view: Content moves inside Viewport (its own element when none is set), which clips
// it. A drag moves the content with the pointer; on release it keeps going with the drag's speed
// and slows down (DecelerationRate: the share of speed left after one second), and it stays
// within its bounds (Clamped) or springs back into them (Elastic).
//
// The vertical normalised position is 0 with the content's bottom at the viewport's bottom and 1
// with its top at the viewport's top; a content no taller than the viewport reads 0... and stays
// put. Per frame: LateUpdate moves the content by its speed.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
                   public IPointerDownHandler, public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content);
    RectTransform* Viewport() const { return _viewport.Get(); }
    void SetViewport(RectTransform* viewport);

    bool Horizontal = false;
    bool Vertical = true;
    MovementType Movement = MovementType::Elastic;
    float Elasticity = 0.1f;
    bool Inertia = true;
    float DecelerationRate = 0.135f;
    float ScrollSensitivity = 1.0f;
    // Canvas units one wheel notch moves the content (times ScrollSensitivity).
    static constexpr float WHEEL_STEP = 120.0f;

    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);

    // Canvas units per second.
    glm::vec2 Velocity() const { return _velocity; }
    void SetVelocity(glm::vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = glm::vec2(0.0f); }

    // The normalised position (x, y) after every move.
    UiEvent<glm::vec2>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    // The wheel moves the content at once, a step per notch, and never past its bounds: a wheel
    // has no finger to let go of, so nothing would spring it back the way a drag's release does.
    void OnScroll(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    RectTransform& ViewRect() const;
    glm::vec2 Overshoot(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    glm::vec2 _velocity{0.0f};
    glm::vec2 _pointerStart{0.0f};
    glm::vec2 _contentStart{0.0f};
    glm::vec2 _previousPosition{0.0f};
    bool _dragging = false;
    UiEvent<glm::vec2> _onValueChanged;
};

} // namespace engine
