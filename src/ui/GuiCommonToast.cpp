/*
 * Runs a queue of toasts as a two-state machine driven from Update and AddMessage. While
 * _isDoingToastMessaging is false, CheckAndShowNextMessage takes the front message, fills the
 * texts and sets the animator trigger; while it is true, the same method only asks
 * UpdateShowMessage whether the animation has finished. A finished toast leads straight back to
 * the queue, and an empty queue deactivates the object.
 */
#include "ui/GuiCommonToast.h"

#include "engine/anim/Animator.h"
#include "engine/gui/Text.h"
#include "engine/object/GameObject.h"

namespace game {

namespace {

void SetObjectActive(engine::Component& component, bool active) { component.GetGameObject().SetActive(active); }

} // namespace

void GuiCommonToast::SetGameObjectTitleArea(engine::GameObject* object) { _gameObjectTitleArea = engine::MakeRef(object); }
void GuiCommonToast::SetTextTitle(engine::Text* text) { _txtTitle = engine::MakeRef(text); }
void GuiCommonToast::SetTextMessage(engine::Text* text) { _txtMessage = engine::MakeRef(text); }
void GuiCommonToast::SetAnimatorToast(engine::Animator* animator) { _animatorToast = engine::MakeRef(animator); }
void GuiCommonToast::SetGameObjectImagePlus(engine::GameObject* object) { _gameObjectImagePlus = engine::MakeRef(object); }
void GuiCommonToast::SetTextMessageWithImage(engine::Text* text) { _txtMessageWithImage = engine::MakeRef(text); }

int GuiCommonToast::ToastTrigger() {
    static const int trigger = engine::Animator::StringToHash(TOAST_TRIGGER);
    return trigger;
}

void GuiCommonToast::AddMessage(const CommonToastData& message) {
    _queueMessages.push_back(message);
    CheckAndShowNextMessage();
}

void GuiCommonToast::Update() { CheckAndShowNextMessage(); }

void GuiCommonToast::CheckAndShowNextMessage() {
    if (_isDoingToastMessaging) {
        UpdateShowMessage();
        return;
    }
    if (_queueMessages.empty()) {
        EndShowMessage();
        return;
    }
    const CommonToastData message = std::move(_queueMessages.front());
    _queueMessages.pop_front();
    // The message has already left the queue, so one that comes up while a setting is missing is
    // dropped, not retried on the next frame.
    if (!_txtMessage || !_animatorToast || !_txtTitle || !_gameObjectImagePlus || !_txtMessageWithImage ||
        !_gameObjectTitleArea)
        return;

    _isDoingToastMessaging = true;
    // Both branches set the active flags, because the objects still carry the state the previous
    // toast gave them.
    if (message.Title.empty()) {
        _gameObjectTitleArea->SetActive(false);
    } else {
        _gameObjectTitleArea->SetActive(true);
        _txtTitle->SetText(message.Title);
    }
    if (message.IsUseImageText) {
        _gameObjectImagePlus->SetActive(true);
        _txtMessageWithImage->SetText(message.Message);
        SetObjectActive(*_txtMessage, false);
    } else {
        _gameObjectImagePlus->SetActive(false);
        SetObjectActive(*_txtMessage, true);
        _txtMessage->SetText(message.Message);
    }
    _animatorToast->SetTrigger(ToastTrigger());
}

void GuiCommonToast::UpdateShowMessage() {
    engine::Animator* animator = _animatorToast.Get();
    if (!animator) return;
    // Our animator takes a trigger at its next update; until then the state it reports is still
    // the one before the toast, which says nothing about how long the toast has shown.
    if (animator->IsTriggerSet(ToastTrigger())) return;
    // At 0.5 the state is half played and the toast stays; from 1.0 on, one full play is over.
    if (animator->GetCurrentAnimatorStateInfo(0).NormalizedTime < 1.0f) return;
    // Cleared before the call: with the flag still set, CheckAndShowNextMessage would come
    // straight back here and recurse without end.
    _isDoingToastMessaging = false;
    CheckAndShowNextMessage();
}

void GuiCommonToast::EndShowMessage() { GetGameObject().SetActive(false); }

} // namespace game
