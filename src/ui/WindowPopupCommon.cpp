#include "ui/WindowPopupCommon.h"

#include "engine/audio/AudioPackage.h"
#include "engine/gui/Button.h"
#include "engine/gui/ContentSizeFitter.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/object/GameObject.h"
#include "ui/CommonWindowManager.h"
#include "ui/UiSounds.h"

namespace game {

void WindowPopupCommon::SetTextTitle(engine::Text* text) { _textTitle = engine::MakeRef(text); }
void WindowPopupCommon::SetTextMessage(engine::Text* text) { _textMessage = engine::MakeRef(text); }
void WindowPopupCommon::SetButtonYes(engine::Button* button) { _btnYes = engine::MakeRef(button); }
void WindowPopupCommon::SetButtonNo(engine::Button* button) { _btnNo = engine::MakeRef(button); }
void WindowPopupCommon::SetTextButtonYesTitle(engine::Text* text) { _textBtnYesTitle = engine::MakeRef(text); }
void WindowPopupCommon::SetTextButtonNoTitle(engine::Text* text) { _textBtnNoTitle = engine::MakeRef(text); }
void WindowPopupCommon::SetContentSizeFitter(engine::ContentSizeFitter* fitter) {
    _contentSizeFitter = engine::MakeRef(fitter);
}

void WindowPopupCommon::InitPopupWindow(std::shared_ptr<WindowPopupData> data) {
    _windowPopupData = std::move(data);
    if (!_windowPopupData) return;
    const WindowPopupData& popup = *_windowPopupData;
    if (auto* title = _textTitle.Get()) title->SetText(popup.Title);
    if (auto* message = _textMessage.Get()) message->SetText(popup.Message);
    if (auto* caption = _textBtnYesTitle.Get(); caption && !popup.ButtonYesTitle.empty())
        caption->SetText(popup.ButtonYesTitle);
    if (auto* caption = _textBtnNoTitle.Get(); caption && !popup.ButtonNoTitle.empty())
        caption->SetText(popup.ButtonNoTitle);
    if (auto* yes = _btnYes.Get()) yes->OnClick().AddListener(*this, [this] { ClickYes(); });
    if (auto* no = _btnNo.Get()) {
        no->OnClick().AddListener(*this, [this] { ClickNo(); });
        if (!popup.NoAction) no->GetGameObject().SetActive(false);
    }
    if (auto* fitter = _contentSizeFitter.Get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::EnsureRectTransform(fitter->GetGameObject()));
}

void WindowPopupCommon::ClickYes() {
    // The data is held here for the whole handler: the action may queue popups, and the close
    // below shows the next one before this window is freed.
    const auto data = _windowPopupData;
    if (data && data->YesAction) data->YesAction();
    engine::AudioPackage::PlaySoundOnce(UiSounds::CLICK);
    CloseWindow(false);
}

void WindowPopupCommon::ClickNo() {
    const auto data = _windowPopupData;
    if (data && data->NoAction) data->NoAction();
    engine::AudioPackage::PlaySoundOnce(UiSounds::CLICK);
    CloseWindow(false);
}

void WindowPopupCommon::ClickBackButton(bool callByBackKey) {
    const auto data = _windowPopupData;
    if (data && data->NoAction)
        data->NoAction();
    else if (data && data->YesAction)
        data->YesAction();
    CloseWindow(callByBackKey);
}

void WindowPopupCommon::CloseWindow(bool callByBackKey) {
    CommonWindow::CloseWindow(callByBackKey);
    if (CommonWindowManager* manager = CommonWindowManager::Instance()) manager->CloseWindowPopup();
}

} // namespace game
