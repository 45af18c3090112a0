/*
 * Turns pointer events into a pressed flag and click callbacks, and refuses both while the button,
 * or a canvas group at or above it, is switched off.
 */
#include "engine/gui/Button.h"

#include "engine/gui/CanvasGroup.h"
#include "engine/object/GameObject.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Ends a press in progress at once instead of waiting for the up event.
    if (!interactable) _pressed = false;
}

bool Button::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(GetGameObject()); }

void Button::OnPointerDown(PointerEventData& /*eventData*/) {
    if (IsActiveAndEnabled() && IsInteractable()) _pressed = true;
}

void Button::OnPointerUp(PointerEventData& /*eventData*/) { _pressed = false; }

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    _onClick.Invoke();
}

void Button::OnDisable() { _pressed = false; }

} // namespace engine
