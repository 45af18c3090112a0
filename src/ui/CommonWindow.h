#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Color.h"
#include "ui/IBackButtonAction.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace game {

// Base of every window. A window is made from its template for one showing and destroyed when
// it closes; the window manager lists it while it is open.
//
// Per frame: the base has no per-frame callbacks; subclasses say what theirs change.
class CommonWindow : public engine::Component, public IBackButtonAction {
public:
    // Template settings, all optional: the full-window background that InitWindow tints, the
    // window's own back (close) button, and whether it is left out of IsExistOpenedWindow(true).
    void SetImageBackground(engine::Image* image);
    void SetButtonBack(engine::Button* button);
    void SetIsIgnoreForTutorialWindow(bool ignore) { _isIgnoreForTutorialWindow = ignore; }

    bool IsIgnoreForTutorialWindow() const { return _isIgnoreForTutorialWindow; }
    const std::string& WindowName() const { return _commonWindowName; }

    // Set-up when shown; overrides call the base first. The base binds the back button and
    // tints the background.
    virtual void InitWindow();
    // Back on this window; the base closes it.
    void ClickBackButton(bool callByBackKey) override;
    // The base unlists the window from the manager, then hides and destroys it.
    virtual void CloseWindow(bool callByBackKey);

    // The window's own object is active (its own flag, not its parents').
    bool IsActivatedWindow() const;
    // Stores the name, activates the window's object, then runs InitWindow.
    void ShowWindow(const std::string& windowName);
    // Deactivates the window's object and destroys it (freed at the end of the frame).
    void HideWindow();

    // The dark blue tint at about 73 % that every window's background gets.
    static constexpr engine::Color BACKGROUND_COLOR = engine::Color::FromBytes(8, 25, 47, 185);

protected:
    void SetBackgroundColor(engine::Color color);
    engine::Image* ImageBackground() const { return _imageBackground.Get(); }

    bool _isIgnoreForTutorialWindow = false;

private:
    void SetWindowName(const std::string& name) { _commonWindowName = name; }

    engine::Ref<engine::Image> _imageBackground;
    engine::Ref<engine::Button> _buttonBack;
    std::string _commonWindowName;
};

} // namespace game
