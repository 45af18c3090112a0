#pragma once

#include <deque>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "ui/CommonToastData.h"

namespace engine {
class Animator;
class GameObject;
class Text;
} // namespace engine

namespace game {

// Toasts, one at a time in arrival order. A toast lasts one play of the animation state that
// the trigger "Toast" starts; the last one ending deactivates the toast's own object.
//
// Per frame (Update, while active): ends the toast on screen once its animation has played and
// shows the next one in the same frame, or hides the toast when none is waiting.
class GuiCommonToast : public engine::Component {
public:
    static constexpr const char* TOAST_TRIGGER = "Toast";
    // The trigger's identifier, resolved once for the class.
    static int ToastTrigger();

    // Scene settings; a message needs all six to show.
    void SetGameObjectTitleArea(engine::GameObject* object);
    void SetTextTitle(engine::Text* text);
    void SetTextMessage(engine::Text* text);
    void SetAnimatorToast(engine::Animator* animator);
    void SetGameObjectImagePlus(engine::GameObject* object);
    void SetTextMessageWithImage(engine::Text* text);

    void AddMessage(const CommonToastData& message);

    bool IsShowingToast() const { return _isDoingToastMessaging; }
    size_t QueuedCount() const { return _queueMessages.size(); }

protected:
    void Update() override;

private:
    void CheckAndShowNextMessage();
    void UpdateShowMessage();
    void EndShowMessage();

    engine::Ref<engine::GameObject> _gameObjectTitleArea;
    engine::Ref<engine::Text> _txtTitle;
    engine::Ref<engine::Text> _txtMessage;
    engine::Ref<engine::Animator> _animatorToast;
    engine::Ref<engine::GameObject> _gameObjectImagePlus;
    engine::Ref<engine::Text> _txtMessageWithImage;
    std::deque<CommonToastData> _queueMessages;
    bool _isDoingToastMessaging = false;
};

} // namespace game
