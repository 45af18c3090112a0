/*
 * Turns the frame's touches and mouse wheel into handler calls on interface elements. Process
 * feeds each touch through Press, Move and Release, which keep one Pointer record per finger
 * between frames. Each of these finds targets by hit testing the drawn interface and climbing from
 * the hit element to the nearest ancestor with a suitable handler. The current event system is
 * held in a slot of the run's services, and Dispatch sends input to that one only.
 */
#include "engine/gui/EventSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/EngineServices.h"
#include "engine/RunServices.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/UiEvent.h"
#include "engine/input/Input.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/RenderList.h"

namespace engine {

namespace {

struct CurrentEventSystem {
    Ref<EventSystem> Current;
};

Ref<EventSystem>& CurrentRef() { return RunServices::Current().Get<CurrentEventSystem>().Current; }

// The nearest object at or above `from` with an enabled component taking events of type H.
template <typename H>
GameObject* HandlerObject(GameObject* from) {
    // The search begins at the object itself, and a disabled handler is passed over in favour of
    // one higher up.
    for (GameObject* o = from; o; o = o->Parent()) {
        for (const auto& component : o->Components())
            if (dynamic_cast<H*>(component.get()) && component->IsActiveAndEnabled()) return o;
    }
    return nullptr;
}

// Runs the event on every enabled component of the object that takes it, in component order.
template <typename H, typename Call>
void Execute(GameObject* object, Call call) {
    // Callers pass the result of HandlerObject straight in, so no target simply means no call.
    if (!object) return;
    // By index: a handler may add components; those wait for the next event.
    const size_t count = object->Components().size();
    // The count taken beforehand keeps out components added by a handler; the live size stops the
    // loop from running past the end if a handler removes some.
    for (size_t i = 0; i < count && i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        auto* handler = dynamic_cast<H*>(component);
        // Tested just before each call, so a handler that disables a later component on the object
        // also silences it.
        if (!handler || !component->IsActiveAndEnabled()) continue;
        detail::GuardedUiCall([&] { call(*handler); });
    }
}

} // namespace

EventSystem* EventSystem::Current() {
    // The holder keeps the role while it is active and enabled; otherwise a search names a new
    // one, which may be none.
    if (EventSystem* current = CurrentRef().Get(); current && current->IsActiveAndEnabled()) return current;
    CurrentRef() = MakeRef(FindObjectOfType<EventSystem>());
    return CurrentRef().Get();
}

void EventSystem::OnEnable() {
    // Claims the role only when it is vacant, so enabling a second event system does not displace
    // the first.
    if (!CurrentRef()) CurrentRef() = MakeRef(*this);
}

void EventSystem::OnDisable() {
    if (CurrentRef().Get() == this) CurrentRef() = nullptr;
    // Presses in progress end without a click.
    _pointers.clear();
}

void EventSystem::RaycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& results) const {
    results.clear();
    RenderList* list = RenderList::Current();
    if (!list) return;
    const std::vector<UiHit>& hits = list->Interface();
    // The list is in drawing order, so reading it backwards puts the topmost element first in the
    // results.
    for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
        if (!it->BlocksRaycasts) continue;
        // No clip means the element is not cut off anywhere.
        if (it->Clip && !it->Clip->Contains(screenPoint)) continue;
        if (!it->Element->Raycast(screenPoint, it->View)) continue;
        results.push_back(RaycastResult{it->Element, it->View});
    }
}

GameObject* EventSystem::RaycastTop(glm::vec2 screenPoint) const {
    // Every hit test that uses _scratch overwrites it, and a handler may start one by calling
    // this. Code here therefore takes what it needs from _scratch before it runs handlers.
    RaycastAll(screenPoint, _scratch);
    return _scratch.empty() ? nullptr : &_scratch.front().Element->GetGameObject();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const InputState* input = Engine::Current() ? &Engine::Current()->GetInput() : nullptr;
    if (!input) return false;
    // A negative id means the mouse on any device; id 0 means the mouse only where touch is not
    // supported. Other ids are looked up among the current touches, and an unknown finger is over
    // nothing.
    if (pointerId < 0 || !input->TouchSupported()) {
        if (pointerId < 0 || pointerId == 0) return RaycastTop(input->MousePosition()) != nullptr;
    }
    for (const Touch& touch : input->Touches())
        if (touch.FingerId == pointerId) return RaycastTop(touch.Position) != nullptr;
    return false;
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
    // The reference points into _pointers, so a later call that adds a finger may invalidate it.
    // Records stay after release and are reused when the same id returns.
    for (Pointer& pointer : _pointers)
        if (pointer.Data.PointerId == id) return pointer;
    _pointers.push_back(Pointer{});
    _pointers.back().Data.PointerId = id;
    return _pointers.back();
}

void EventSystem::Press(Pointer& pointer, glm::vec2 position) {
    PointerEventData& data = pointer.Data;
    const int id = data.PointerId;
    // Resets everything but the id, so no drag or click state leaks in from the finger's previous
    // press.
    data = PointerEventData{};
    data.PointerId = id;
    data.Position = position;
    data.PressPosition = position;
    RaycastAll(position, _scratch);
    GameObject* hit = _scratch.empty() ? nullptr : &_scratch.front().Element->GetGameObject();
    data.PressEventCamera = _scratch.empty() ? nullptr : _scratch.front().View;
    data.PointerEnter = hit;
    pointer.Down = true;
    pointer.Enter = hit ? MakeRef(*hit) : Ref<GameObject>();

    GameObject* down = HandlerObject<IPointerDownHandler>(hit);
    // Without a down handler, the element that takes the click is the pressed one.
    GameObject* press = down ? down : HandlerObject<IPointerClickHandler>(hit);
    // Looked up separately from the press, so a button inside a draggable panel can take the press
    // while the panel takes the drag.
    GameObject* drag = HandlerObject<IDragHandler>(hit);
    pointer.Press = press ? MakeRef(*press) : Ref<GameObject>();
    pointer.Drag = drag ? MakeRef(*drag) : Ref<GameObject>();
    data.PointerPress = press;
    data.PointerDrag = drag;
    Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(Pointer& pointer, glm::vec2 position) {
    PointerEventData& data = pointer.Data;
    // Must come before Position is overwritten, as it is measured from the previous position.
    data.Delta = position - data.Position;
    data.Position = position;
    // Refreshed from the refs on each event, because the raw pointers in the data could outlive
    // their objects between frames.
    data.PointerPress = pointer.Press.Get();
    data.PointerDrag = pointer.Drag.Get();
    if (!pointer.Down) return;
    GameObject* drag = pointer.Drag.Get();
    // With no element to drag, the pointer may wander any distance and still click if it comes
    // back up on its target.
    if (!data.Dragging && drag) {
        const float threshold = static_cast<float>(PixelDragThreshold);
        // Measured from the press point, so slow movement adds up. With a threshold of 10, going
        // from (100, 100) to (106, 108) is exactly 10 pixels and starts the drag.
        if (glm::length(position - data.PressPosition) >= threshold) {
            data.Dragging = true;
            data.EligibleForClick = false;
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            // A drag that another element takes ends the press: the pressed one is let go.
            if (GameObject* press = pointer.Press.Get(); press && press != drag) {
                Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                pointer.Press = Ref<GameObject>();
                data.PointerPress = nullptr;
            }
        }
    }
    // Runs in the same call that began the drag as well. The target is fetched again because the
    // begin handler may have destroyed it.
    if (data.Dragging && data.Delta != glm::vec2(0.0f))
        if (GameObject* target = pointer.Drag.Get())
            Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(Pointer& pointer, glm::vec2 position) {
    PointerEventData& data = pointer.Data;
    if (!pointer.Down) return;
    // Process has just called Move with the same position, so the up, click and end-drag handlers
    // normally see a zero Delta.
    data.Delta = position - data.Position;
    data.Position = position;
    data.PointerPress = pointer.Press.Get();
    data.PointerDrag = pointer.Drag.Get();
    pointer.Down = false;

    RaycastAll(position, _scratch);
    GameObject* hit = _scratch.empty() ? nullptr : &_scratch.front().Element->GetGameObject();
    data.PointerEnter = hit;

    // A click has two routes. Either the pressed element is itself the nearest click handler under
    // the pointer, or a child took the press and shares a click-handling ancestor with the element
    // now under the pointer, in which case that ancestor gets the click.
    GameObject* press = pointer.Press.Get();
    // The up goes to the pressed element wherever the pointer is now.
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The click only when the pointer came up on the element that took the press.
    if (press && data.EligibleForClick && HandlerObject<IPointerClickHandler>(hit) == press)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    else if (press && data.EligibleForClick && HandlerObject<IPointerClickHandler>(hit) &&
             HandlerObject<IPointerClickHandler>(press) == HandlerObject<IPointerClickHandler>(hit))
        Execute<IPointerClickHandler>(HandlerObject<IPointerClickHandler>(hit),
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    // The end of the drag comes after the up, and goes to the dragged element wherever the pointer
    // is.
    if (data.Dragging)
        if (GameObject* drag = pointer.Drag.Get())
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.Dragging = false;
    pointer.Press = Ref<GameObject>();
    pointer.Drag = Ref<GameObject>();
}

void EventSystem::Process() {
    Engine* engine = Engine::Current();
    if (!engine || !IsActiveAndEnabled()) return;
    for (const Touch& touch : engine->GetInput().Touches()) {
        Pointer& pointer = PointerFor(touch.FingerId);
        switch (touch.Phase) {
        case TouchPhase::Began:
            Press(pointer, touch.Position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            Move(pointer, touch.Position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            // Moving first lets the last stretch of travel count, so a finger that crosses the
            // threshold on its final event ends as a drag and not a click.
            Move(pointer, touch.Position);
            Release(pointer, touch.Position);
            break;
        }
    }
    // The wheel goes to the nearest element under the mouse that takes it.
    const InputState& input = engine->GetInput();
    if (const glm::vec2 scroll = input.MouseScrollDelta(); scroll != glm::vec2(0.0f)) {

        RaycastAll(input.MousePosition(), _scratch);
        GameObject* hit = _scratch.empty() ? nullptr : &_scratch.front().Element->GetGameObject();
        // Uses fresh data with the mouse's id of -1, leaving the fingers' records alone.
        PointerEventData data;
        data.PointerId = -1;
        data.Position = input.MousePosition();
        data.ScrollDelta = scroll;
        data.PointerEnter = hit;
        data.PressEventCamera = _scratch.empty() ? nullptr : _scratch.front().View;
        Execute<IScrollHandler>(HandlerObject<IScrollHandler>(hit), [&](IScrollHandler& h) { h.OnScroll(data); });
    }
}

void EventSystem::Dispatch() {
    if (EventSystem* current = Current()) current->Process();
}

namespace services {
// Makes the slot that CurrentRef reads, so each set of run services has its own current event
// system.
void MakeEventSystemSlot(RunServices& services) { services.Make<CurrentEventSystem>(); }
} // namespace services

} // namespace engine
