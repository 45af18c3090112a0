#pragma once

#include <memory>

#include "engine/object/Ref.h"
#include "ui/CommonWindow.h"
#include "ui/WindowPopupData.h"

namespace engine {
class ContentSizeFitter;
class Text;
} // namespace engine

namespace game {

// The common popup: a title, a message and Yes and No buttons. Each button runs its action
// first, while the popup is still the current one, then closes the popup, which lets the window
// manager show the next queued popup in the same call.
class WindowPopupCommon : public CommonWindow {
public:
    // Template settings, all optional.
    void SetTextTitle(engine::Text* text);
    void SetTextMessage(engine::Text* text);
    void SetButtonYes(engine::Button* button);
    void SetButtonNo(engine::Button* button);
    void SetTextButtonYesTitle(engine::Text* text);
    void SetTextButtonNoTitle(engine::Text* text);
    void SetContentSizeFitter(engine::ContentSizeFitter* fitter);

    void InitPopupWindow(std::shared_ptr<WindowPopupData> data);
    // Back runs the No action when there is one, else the Yes action; no click sound.
    void ClickBackButton(bool callByBackKey) override;
    void CloseWindow(bool callByBackKey) override;

    // The handlers of the two buttons.
    void ClickYes();
    void ClickNo();

private:
    engine::Ref<engine::Text> _textTitle;
    engine::Ref<engine::Text> _textMessage;
    engine::Ref<engine::Button> _btnYes;
    engine::Ref<engine::Button> _btnNo;
    engine::Ref<engine::Text> _textBtnYesTitle;
    engine::Ref<engine::Text> _textBtnNoTitle;
    engine::Ref<engine::ContentSizeFitter> _contentSizeFitter;
    std::shared_ptr<WindowPopupData> _windowPopupData;
};

} // namespace game
