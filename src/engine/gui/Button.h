#pragma once

#include "engine/gui/PointerEventData.h"
#include "engine/gui/UiEvent.h"
#include "engine/object/Component.h"

namespace engine {

// A pressable element. A click (down and up on it, without a drag) runs the click listeners in
// the order they were added (see UiEvent). While pressed, the element and everything under it are
// drawn shrunk to PressedScale about its pivot; its layout does not move. A button that is not
// interactable, or under a canvas group that is not, takes no press and runs nothing.
class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    using ClickEvent = UiEvent<>;

    ClickEvent& OnClick() { return _onClick; }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Interactable itself and under no canvas group that turns interaction off.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    float PressedScale = 0.95f;
    // Drawn with this tint multiplied in while not interactable.
    float DisabledDim = 0.5f;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    ClickEvent _onClick;
    bool _interactable = true;
    bool _pressed = false;
};

} // namespace engine
