/*
 * Runs onPressedAction at the press and loads a countdown that Update drains for the repeats;
 * release and CancelClick both stop it by clearing isPointerDown.
 */
#include "ui/RepeatButton.h"

#include "engine/gui/Button.h"
#include "engine/time/Time.h"

namespace game {

void RepeatButton::SetButton(engine::Button* button) { _button = engine::MakeRef(button); }

void RepeatButton::Start() {}

void RepeatButton::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (onPressedAction) onPressedAction();
    isPointerDown = true;
    _checkTime = FIRST_REPEAT_SECONDS;
}

void RepeatButton::OnPointerUp(engine::PointerEventData& /*eventData*/) { isPointerDown = false; }

void RepeatButton::CancelClick() { isPointerDown = false; }

void RepeatButton::Update() {
    // With repeating switched off, the press itself still runs the action once.
    if (!_isUseButtonRepeat || !isPointerDown) return;
    _checkTime -= engine::Time::DeltaTime();
    if (_checkTime > 0.0f) return;
    _checkTime = REPEAT_SECONDS;
    if (onPressedAction) onPressedAction();
}

} // namespace game
