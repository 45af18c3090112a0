#pragma once

#include <glm/glm.hpp>

#include "engine/object/Ref.h"

namespace engine {

class GameObject;
class Camera;

// One pointer (a touch, or the mouse as touch 0) as the event system tells it to the elements.
// Positions are screen pixels with the origin at the bottom left.
struct PointerEventData {
    int PointerId = 0;
    glm::vec2 Position{0.0f};
    glm::vec2 Delta{0.0f};
    glm::vec2 PressPosition{0.0f};
    // The element the press went down on (the one that takes the up and the click), and the
    // element under the pointer now.
    GameObject* PointerPress = nullptr;
    GameObject* PointerEnter = nullptr;
    GameObject* PointerDrag = nullptr;
    // The camera the pressed element is seen through (none for a screen overlay).
    const Camera* PressEventCamera = nullptr;
    bool Dragging = false;
    // The pointer moved beyond the drag threshold since the press.
    bool EligibleForClick = true;
    // Wheel notches of a scroll event (positive y: up, away from the player).
    glm::vec2 ScrollDelta{0.0f};
    // A handler may mark the event used; the event system reads nothing from it.
    bool Used = false;
};

// What an element's components may take. A component takes an event by deriving from the
// matching interface; the event system finds it on the element under the pointer or the nearest
// element above it that has one.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
// Reaches the element the press went down on, wherever the pointer is when it comes up.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
// Up on the same element as the down, without a drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
// The mouse wheel turned over the element.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

} // namespace engine
