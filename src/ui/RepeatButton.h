#pragma once

#include <functional>

#include "engine/gui/PointerEventData.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

// A press-and-hold button: the action runs at the press, again 0.5 s later and then every
// 0.12 s while held, at most once a frame. Time past an interval is dropped, not carried over.
//
// Per frame (Update): counts the hold down in scaled time and repeats the action.
class RepeatButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float FIRST_REPEAT_SECONDS = 0.5f;
    static constexpr float REPEAT_SECONDS = 0.12f;

    // Scene settings.
    void SetButton(engine::Button* button);
    void SetIsUseButtonRepeat(bool isUse) { _isUseButtonRepeat = isUse; }

    // Assigned by the owner; may be empty.
    std::function<void()> onPressedAction;

    // The toolkit's pointer events on the element.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // Ends the current hold.
    void CancelClick();

    bool IsPointerDown() const { return isPointerDown; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Button> _button;
    bool _isUseButtonRepeat = true;
    bool isPointerDown = false;
    float _checkTime = 0.0f;
};

} // namespace game
