/*
 * Carries a window from showing to destruction: ShowWindow names, activates and initialises it,
 * and a back click runs ClickBackButton, CloseWindow and HideWindow in turn. Both back steps are
 * virtual, so a subclass can step in at either.
 */
#include "ui/CommonWindow.h"

#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/object/GameObject.h"
#include "ui/CommonWindowManager.h"

namespace game {

void CommonWindow::SetImageBackground(engine::Image* image) { _imageBackground = engine::MakeRef(image); }

void CommonWindow::SetButtonBack(engine::Button* button) { _buttonBack = engine::MakeRef(button); }

void CommonWindow::InitWindow() {
    if (engine::Button* back = _buttonBack.Get()) {
        // Owned by the window, so a click that races the window's destruction runs nothing.
        back->OnClick().AddListener(*this, [this] { ClickBackButton(true); });
    }
    SetBackgroundColor(BACKGROUND_COLOR);
}

void CommonWindow::SetBackgroundColor(engine::Color color) {
    if (engine::Image* image = _imageBackground.Get()) image->GraphicColor = color;
}

void CommonWindow::ClickBackButton(bool callByBackKey) { CloseWindow(callByBackKey); }

void CommonWindow::CloseWindow(bool /*callByBackKey*/) {
    // During shutdown the manager may be gone already; the window still hides itself.
    if (CommonWindowManager* manager = CommonWindowManager::Instance()) manager->CloseWindow(*this);
    HideWindow();
}

bool CommonWindow::IsActivatedWindow() const { return GetGameObject().ActiveSelf(); }

void CommonWindow::ShowWindow(const std::string& windowName) {
    _commonWindowName = windowName;
    GetGameObject().SetActive(true);
    InitWindow();
}

void CommonWindow::HideWindow() {
    // Destruction waits for the end of the frame, so deactivating first takes the window out of
    // use at once.
    GetGameObject().SetActive(false);
    engine::Destroy(GetGameObject());
}

} // namespace game
