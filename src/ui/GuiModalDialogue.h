#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace game {

class EvntInitialLoading;

enum class ModalDialogueType { YesNo = 0, Confirm = 1 };

// The modal dialogue: queued messages shown one at a time, each with Yes and No or a single
// confirm button. A click first moves the queue on (showing the next message or closing the
// dialogue), then runs the clicked message's own action.
class GuiModalDialogue : public engine::Component {
public:
    struct MessageInfo {
        ModalDialogueType DialogueType = ModalDialogueType::YesNo;
        std::string Title;
        std::string Message;
        std::function<void()> YesAction;
        std::function<void()> NoAction;
    };

    // Scene settings; any may be missing.
    void SetPanel(engine::GameObject* panel);
    void SetGoDialogue(engine::GameObject* dialogue);
    void SetGoYesNo(engine::GameObject* group);
    void SetGoConfirm(engine::GameObject* group);
    void SetBtnYes(engine::Button* button);
    void SetBtnNo(engine::Button* button);
    void SetBtnConfirm(engine::Button* button);
    void SetTxtTitle(engine::Text* text);
    void SetTxtMessage(engine::Text* text);

    void AddMessage(ModalDialogueType dialogue_type, const std::string& title, const std::string& message,
                    std::function<void()> yes_action, std::function<void()> no_action);
    bool IsOpenPanel() const;
    // The back key's answer to the message shown last: confirm for Confirm, No for YesNo.
    // Throws std::out_of_range for any other type.
    void ProcessEscapeKey();
    // The start-up's second completion state closes every dialogue, queued or shown.
    void OnEvent(EvntInitialLoading& e);

    bool IsOnMessaging() const { return _onMessaging; }
    size_t QueuedCount() const { return _messageQueue.size(); }
    const MessageInfo& CurrentInfo() const { return _currentInfo; }

protected:
    void Start() override;

private:
    void ProceedMessageQueue(bool initial);
    void ShowMessage(const MessageInfo& info);
    void CloseAllDialogue();

    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::GameObject> _goDialogue;
    engine::Ref<engine::GameObject> _goYesNo;
    engine::Ref<engine::GameObject> _goConfirm;
    engine::Ref<engine::Button> _btnYes;
    engine::Ref<engine::Button> _btnNo;
    engine::Ref<engine::Button> _btnConfirm;
    engine::Ref<engine::Text> _txtTitle;
    engine::Ref<engine::Text> _txtMessage;
    bool _onMessaging = false;
    std::deque<MessageInfo> _messageQueue;
    MessageInfo _currentInfo;
};

} // namespace game
