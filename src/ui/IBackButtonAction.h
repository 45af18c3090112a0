#pragma once

namespace game {

// Something that answers "back": the device back key or a window's own back button.
class IBackButtonAction {
public:
    virtual ~IBackButtonAction() = default;
    // callByBackKey is true when the back key or the window's own back button caused the call.
    virtual void ClickBackButton(bool callByBackKey) = 0;
};

} // namespace game
