/*
 * Shows queued messages one by one, with _onMessaging telling whether one is on screen. AddMessage
 * queues, and opens the dialogue only when none is showing; after that, a button click or
 * ProcessEscapeKey advances the queue through ProceedMessageQueue. ShowMessage fills the texts and
 * binds the buttons anew for each message. An empty queue, or the start-up event, ends in
 * CloseAllDialogue, which resets the flag so that a later AddMessage can open the dialogue again.
 */
#include "ui/GuiModalDialogue.h"

#include <stdexcept>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "engine/object/GameObject.h"

namespace game {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

} // namespace

void GuiModalDialogue::SetPanel(engine::GameObject* panel) { _panel = engine::MakeRef(panel); }
void GuiModalDialogue::SetGoDialogue(engine::GameObject* dialogue) { _goDialogue = engine::MakeRef(dialogue); }
void GuiModalDialogue::SetGoYesNo(engine::GameObject* group) { _goYesNo = engine::MakeRef(group); }
void GuiModalDialogue::SetGoConfirm(engine::GameObject* group) { _goConfirm = engine::MakeRef(group); }
void GuiModalDialogue::SetBtnYes(engine::Button* button) { _btnYes = engine::MakeRef(button); }
void GuiModalDialogue::SetBtnNo(engine::Button* button) { _btnNo = engine::MakeRef(button); }
void GuiModalDialogue::SetBtnConfirm(engine::Button* button) { _btnConfirm = engine::MakeRef(button); }
void GuiModalDialogue::SetTxtTitle(engine::Text* text) { _txtTitle = engine::MakeRef(text); }
void GuiModalDialogue::SetTxtMessage(engine::Text* text) { _txtMessage = engine::MakeRef(text); }

void GuiModalDialogue::Start() {
    if (EventManager* events = EventManager::Instance()) events->AddListener(this, &GuiModalDialogue::OnEvent);
}

void GuiModalDialogue::AddMessage(ModalDialogueType dialogue_type, const std::string& title, const std::string& message,
                                  std::function<void()> yes_action, std::function<void()> no_action) {
    _messageQueue.push_back(MessageInfo{dialogue_type, title, message, std::move(yes_action), std::move(no_action)});
    ProceedMessageQueue(true);
}

bool GuiModalDialogue::IsOpenPanel() const {
    const engine::GameObject* panel = _panel.Get();
    return panel && panel->ActiveInHierarchy();
}

void GuiModalDialogue::ProceedMessageQueue(bool initial) {
    if (_messageQueue.empty()) {
        CloseAllDialogue();
        return;
    }
    if (initial) {
        // Another message is on screen, so the new one waits in the queue until an answer calls
        // this with false.
        if (_onMessaging) return;
        SetActive(_panel, true);
        SetActive(_goDialogue, true);
    }
    MessageInfo info = std::move(_messageQueue.front());
    _messageQueue.pop_front();
    ShowMessage(info);
    _onMessaging = true;
}

void GuiModalDialogue::ShowMessage(const MessageInfo& info) {
    // Kept for ProcessEscapeKey, which has no button listener to take the action from.
    _currentInfo = info;
    if (auto* title = _txtTitle.Get()) title->SetText(info.Title);
    if (auto* message = _txtMessage.Get()) message->SetText(info.Message);
    SetActive(_goYesNo, info.DialogueType == ModalDialogueType::YesNo);
    SetActive(_goConfirm, info.DialogueType == ModalDialogueType::Confirm);

    // Each button first moves the queue on, then runs the answered message's own action. Both
    // happen in one listener that holds its own copy of the action: the advance may show a next
    // message on this same button, and the rebinding it does then must not cancel the answer
    // that is still being delivered.
    const auto bind = [this](const engine::Ref<engine::Button>& ref, const std::function<void()>& action) {
        engine::Button* button = ref.Get();
        if (!button) return;
        // Listeners bound for earlier messages would otherwise still run on this click.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(*this, [this, action] {
            // With A shown and B queued, Yes on A puts B on screen first and then runs A's
            // YesAction.
            ProceedMessageQueue(false);
            if (action) action();
        });
    };
    if (info.DialogueType == ModalDialogueType::YesNo) {
        bind(_btnYes, info.YesAction);
        bind(_btnNo, info.NoAction);
    } else if (info.DialogueType == ModalDialogueType::Confirm) {
        // A Confirm message carries its action in YesAction; its NoAction is never called.
        bind(_btnConfirm, info.YesAction);
    }
}

void GuiModalDialogue::ProcessEscapeKey() {
    std::function<void()> action;
    switch (_currentInfo.DialogueType) {
    case ModalDialogueType::Confirm:
        action = _currentInfo.YesAction;
        break;
    case ModalDialogueType::YesNo:
        action = _currentInfo.NoAction;
        break;
    default:
        throw std::out_of_range("GuiModalDialogue.ProcessEscapeKey: unknown dialogue type");
    }
    // The order is the reverse of a click: a message the action adds while this one is showing is
    // only queued, and the advance below then takes the next in line, with the panel still open.
    // The local copy stays valid even if _currentInfo is overwritten during the call.
    if (action) action();
    ProceedMessageQueue(false);
}

void GuiModalDialogue::CloseAllDialogue() {
    // Messages still waiting are dropped without running their actions.
    _messageQueue.clear();
    _onMessaging = false;
    SetActive(_panel, false);
    SetActive(_goDialogue, false);
}

void GuiModalDialogue::OnEvent(EvntInitialLoading& e) {
    if (e.State == CommonState::OnComplete2) CloseAllDialogue();
}

} // namespace game
