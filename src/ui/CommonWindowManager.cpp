/*
 * Keeps a list of open windows and a queue of popups, and turns the back key into a call on the
 * last listed window. ShowWindow is the one place that adds to the list; a window leaves it
 * through CloseWindow, which the window's own close calls, or through CloseAllWindow. Popups go
 * from AddPopup through ShowNextWindowPopup to ShowMessage, which opens them with the same
 * ShowWindow. While _currentWindowPopupData is set the queue waits, until CloseWindowPopup clears
 * it.
 */
#include "ui/CommonWindowManager.h"

#include <algorithm>

#include "core/CoreManager.h"
#include "core/SceneNames.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Resources.h"
#include "engine/object/SceneManager.h"
#include "game/GameManager.h"
#include "ui/CommonWindow.h"
#include "ui/GuiManager.h"
#include "ui/WindowHeart.h"
#include "ui/WindowMoreGames.h"
#include "ui/WindowNewRecord.h"
#include "ui/WindowPause.h"
#include "ui/WindowPopupCommon.h"
#include "ui/WindowResult.h"
#include "ui/WindowTutorial.h"

namespace game {

namespace {

// Null for no window and also for a window of another type; in the second case the window stays
// open and listed, though the caller gets null.
template <typename T>
T* AsWindow(CommonWindow* window) {
    return window ? dynamic_cast<T*>(window) : nullptr;
}

// The list does not keep objects alive, so an entry may point to one that is gone. That gives null
// here, and callers must test for it.
CommonWindow* WindowOf(const engine::Ref<engine::GameObject>& entry) {
    engine::GameObject* object = entry.Get();
    return object ? object->GetComponent<CommonWindow>() : nullptr;
}

} // namespace

void CommonWindowManager::SetCanvas(engine::Canvas* canvas) { _canvas = engine::MakeRef(canvas); }

void CommonWindowManager::SetWindowCanvasWorld(engine::RectTransform* transformWorld) {
    _transformWorld = engine::MakeRef(transformWorld);
}

void CommonWindowManager::SetDebugConsole(engine::GameObject* debugConsole) {
    _gameObjectDebugConsole = engine::MakeRef(debugConsole);
}

CommonWindow* CommonWindowManager::ShowWindow(const engine::ObjectTemplate* prefab, bool isCheckOpened,
                                              ShowCanvas showCanvas) {
    if (!prefab) return nullptr;
    if (isCheckOpened && IsOpenedWindow(prefab)) return nullptr;

    // With the chosen canvas or world parent unset, this stays null and the window is made without
    // a parent.
    engine::GameObject* parent = nullptr;
    if (showCanvas == ShowCanvas::World) {
        if (auto* world = _transformWorld.Get()) parent = &world->GetGameObject();
    } else if (showCanvas == ShowCanvas::Common) {
        if (auto* canvas = _canvas.Get()) parent = &canvas->GetGameObject();
    }
    engine::GameObject& object = engine::Resources::Instantiate(*prefab, parent);
    // Listed before it is shown, so code run by InitWindow already finds this window open, can
    // close it, and places any window it opens above it.
    _openedWindowList.push_back(engine::MakeRef(object));

    CommonWindow* window = object.GetComponent<CommonWindow>();
    if (!window) {
        // Left listed, it would count as an open window for good and hold every touch of play.
        engine::Log::Error("CommonWindowManager.ShowWindow: template " + prefab->Name + " has no window");
        // Nothing else has been listed since the push, so the last entry is this object.
        _openedWindowList.pop_back();
        object.SetActive(false);
        engine::Destroy(object);
        return nullptr;
    }
    // IsOpenedWindow later compares this name, so two templates sharing a name count as one.
    window->ShowWindow(prefab->Name);
    return window;
}

bool CommonWindowManager::IsOpenedWindow(const engine::ObjectTemplate* prefab) const {
    if (!prefab) return false;
    return std::any_of(_openedWindowList.begin(), _openedWindowList.end(), [&](const auto& entry) {
        const CommonWindow* window = WindowOf(entry);
        return window && window->WindowName() == prefab->Name;
    });
}

bool CommonWindowManager::IsExistOpenedWindow(bool ignoreTutorialWindow) const {
    // This counts entries, whatever their state. If the sole entry's object is gone, the answer is
    // true here, but false from the search below.
    if (!ignoreTutorialWindow) return !_openedWindowList.empty();
    return std::any_of(_openedWindowList.begin(), _openedWindowList.end(), [](const auto& entry) {
        const CommonWindow* window = WindowOf(entry);
        return window && window->GetGameObject().ActiveSelf() && !window->IsIgnoreForTutorialWindow();
    });
}

bool CommonWindowManager::IsCanOpenTutorial(bool isIgnoreCheckOpenedWindow) const {
    // The plain check is used, so even an inactive listed window holds the tutorial back.
    return isIgnoreCheckOpenedWindow || !IsExistOpenedWindow(false);
}

void CommonWindowManager::CloseWindow(CommonWindow& window) {
    const engine::GameObject* object = &window.GetGameObject();
    // Matched by object and not by name, as several open windows may share a template. Erasing
    // keeps the order of the rest, so the one below becomes the top.
    auto it = std::find_if(_openedWindowList.begin(), _openedWindowList.end(),
                           [&](const auto& entry) { return entry.Get() == object; });
    if (it != _openedWindowList.end()) _openedWindowList.erase(it);
}

void CommonWindowManager::Update() {
    GuiManager* gui = GuiManager::Instance();
    if (gui && gui->IsShowNetworkLoading()) return;
    if (CheckBackButtonAndReturnButtonProcessed()) return;
    if (engine::Input::BackKeyDown() && engine::SceneManager::ActiveSceneName() == SceneNames::InGame) {
        if (GameManager* gameManager = GameManager::Instance()) gameManager->BackButtonProcess();
    }
}

bool CommonWindowManager::CheckBackButtonAndReturnButtonProcessed() {
    if (!engine::Input::BackKeyDown()) return false;
    // Tested before the list, so with no window open the flag keeps the key from the game as well.
    if (_isIgnoreBackbutton) return true;
    if (_openedWindowList.empty()) return false;
    ClickBackButton(true);
    // The key counts as used even if the top window did nothing with it; Update then stops before
    // the game's own back handling.
    return true;
}

void CommonWindowManager::ClickBackButton(bool clickByBackKey) {
    // A window's handler may lead back here; without this test one key press could close several
    // windows.
    if (_isClickingBackButton) return;
    engine::Log::Info("CommonWindowManager.ClickBackButton");
    _isClickingBackButton = true;
    // The guard is lowered however the window's handler ends: a handler that throws must not
    // leave the back key dead for the rest of the run.
    struct Lower {
        bool& flag;
        ~Lower() { flag = false; }
    } lower{_isClickingBackButton};
    // A top window that is gone or inactive swallows the key: it reaches neither the windows
    // below nor the game.
    if (!_openedWindowList.empty()) {
        CommonWindow* top = WindowOf(_openedWindowList.back());
        if (top && top->GetGameObject().ActiveSelf()) top->ClickBackButton(clickByBackKey);
    }
}

void CommonWindowManager::AddPopup(const std::string& title, const std::string& message,
                                   std::function<void()> actionYes, const std::string& buttonYesTitle,
                                   std::function<void()> actionNo, const std::string& buttonNoTitle) {
    auto data = std::make_shared<WindowPopupData>();
    data->Title = title;
    data->Message = message;
    data->ButtonYesTitle = buttonYesTitle;
    data->ButtonNoTitle = buttonNoTitle;
    data->YesAction = std::move(actionYes);
    data->NoAction = std::move(actionNo);
    _windowPopupDataList.push_back(std::move(data));
    // Does nothing while another popup is current; the new one then waits its turn.
    ShowNextWindowPopup();
}

void CommonWindowManager::AddPopupOk(const std::string& title, const std::string& message,
                                     std::function<void()> actionYes) {
    AddPopup(title, message, std::move(actionYes), engine::Localization::GetTranslation("Common/ok"), nullptr, "");
}

void CommonWindowManager::ShowNextWindowPopup() {
    // A popup that cannot be shown is dropped, so that it does not hold back every later one.
    while (!_currentWindowPopupData && !_windowPopupDataList.empty()) {
        // Taken off the queue before it is shown, so a nested call made while its window opens
        // cannot show it twice.
        auto data = std::move(_windowPopupDataList.front());
        _windowPopupDataList.pop_front();
        ShowMessage(std::move(data));
    }
}

void CommonWindowManager::ShowMessage(std::shared_ptr<WindowPopupData> data) {
    // Set before the window is made: a popup added while this one opens then only queues. It is a
    // copy because the error text and InitPopupWindow below still need the data.
    _currentWindowPopupData = data;
    // The check for an open window is off, since an earlier popup still listed under the same
    // template would make ShowWindow return null and this popup would be lost.
    auto* popup = AsWindow<WindowPopupCommon>(ShowWindow(_prefabWindowPopupCommon, false, ShowCanvas::World));
    if (!popup) {
        engine::Log::Error("CommonWindowManager: no popup template; popup \"" + data->Title + "\" skipped");
        _currentWindowPopupData = nullptr;
        return;
    }
    popup->InitPopupWindow(std::move(data));
}

void CommonWindowManager::CloseWindowPopup() {
    // Clears the record only and leaves the window alone. It must come first, as the loop runs
    // only with no current popup. With A showing and B and C queued, B shows now and C stays, so
    // QueuedPopupCount gives 1.
    _currentWindowPopupData = nullptr;
    ShowNextWindowPopup();
}

void CommonWindowManager::ShowApplicationQuitDialogue() {
    using engine::Localization;
    // Goes through the queue like other popups, so behind an open one the question appears only
    // after that one closes.
    AddPopup(
        Localization::GetTranslation("Common/title_notice"), Localization::GetTranslation("Common/app_exit_warning"),
        [] {
            if (CoreManager* core = CoreManager::Instance()) core->QuitApplicationAfter(0.0f);
        },
        Localization::GetTranslation("Common/yes"), [] {}, Localization::GetTranslation("Common/no"));
}

void CommonWindowManager::UpdateChangedDebugFlag() {
    if (engine::GameObject* console = _gameObjectDebugConsole.Get()) console->SetActive(false);
}

void CommonWindowManager::CloseAllWindow() {
    // Hiding destroys; the list is walked over a copy and emptied after.
    const auto windows = _openedWindowList;
    for (const auto& entry : windows) {
        CommonWindow* window = WindowOf(entry);
        // HideWindow leaves the manager's list alone, unlike the window's CloseWindow, which would
        // erase its entry.
        if (window && window->GetGameObject().ActiveSelf()) window->HideWindow();
    }
    _openedWindowList.clear();
}

// Like the five methods after it, returns null when its window is already open or its template is
// not set, so callers must test the result before using it.
WindowHeart* CommonWindowManager::ShowWindowHeart() {
    return AsWindow<WindowHeart>(ShowWindow(_prefabWindowHeart, true, ShowCanvas::Common));
}
WindowNewRecord* CommonWindowManager::ShowWindowRecord() {
    return AsWindow<WindowNewRecord>(ShowWindow(_prefabWindowNewRecord, true, ShowCanvas::Common));
}
WindowPause* CommonWindowManager::ShowWindowPause() {
    return AsWindow<WindowPause>(ShowWindow(_prefabWindowPause, true, ShowCanvas::Common));
}
WindowResult* CommonWindowManager::ShowWindowResult() {
    return AsWindow<WindowResult>(ShowWindow(_prefabWindowResult, true, ShowCanvas::Common));
}
WindowTutorial* CommonWindowManager::ShowWindowTutorial() {
    return AsWindow<WindowTutorial>(ShowWindow(_prefabWindowTutorial, true, ShowCanvas::Common));
}
WindowMoreGames* CommonWindowManager::ShowWindowMoreGames() {
    return AsWindow<WindowMoreGames>(ShowWindow(_prefabWindowMoreGames, true, ShowCanvas::Common));
}

std::vector<CommonWindow*> CommonWindowManager::OpenedWindows() const {
    std::vector<CommonWindow*> windows;
    // Empty entries are kept as null, so the positions match the list and the last element stands
    // for the top window.
    for (const auto& entry : _openedWindowList) windows.push_back(WindowOf(entry));
    return windows;
}

} // namespace game
