#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/object/Ref.h"
#include "ui/WindowPopupData.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
struct ObjectTemplate;
} // namespace engine

namespace game {

class CommonWindow;
class WindowHeart;
class WindowMoreGames;
class WindowNewRecord;
class WindowPause;
class WindowResult;
class WindowTutorial;

// The window manager: it makes windows from their templates on demand, keeps the open ones in
// showing order (the last is the top window), routes the back key and shows common popups one
// at a time from a queue. It lives for the whole run.
//
// Per frame (Update): the back key of this frame goes, in this order, nowhere while the network
// indicator shows, to the top window (or is swallowed while IsIgnoreBackbutton is set), or, with
// no window open in the scene "InGame", to the game's own back handling.
class CommonWindowManager : public Singleton<CommonWindowManager> {
public:
    // Where a window is placed: under the common canvas, or under the world parent (popups).
    enum class ShowCanvas { Common = 0, World = 1 };

    // Scene settings.
    void SetCanvas(engine::Canvas* canvas);
    void SetWindowCanvasWorld(engine::RectTransform* transformWorld);
    void SetDebugConsole(engine::GameObject* debugConsole);
    void SetPrefabTestPageWindow(const engine::ObjectTemplate* prefab) { _prefabTestPageWindow = prefab; }
    void SetPrefabWindowPopupCommon(const engine::ObjectTemplate* prefab) { _prefabWindowPopupCommon = prefab; }
    void SetPrefabWindowHeart(const engine::ObjectTemplate* prefab) { _prefabWindowHeart = prefab; }
    void SetPrefabWindowNewRecord(const engine::ObjectTemplate* prefab) { _prefabWindowNewRecord = prefab; }
    void SetPrefabWindowPause(const engine::ObjectTemplate* prefab) { _prefabWindowPause = prefab; }
    void SetPrefabWindowResult(const engine::ObjectTemplate* prefab) { _prefabWindowResult = prefab; }
    void SetPrefabWindowTutorial(const engine::ObjectTemplate* prefab) { _prefabWindowTutorial = prefab; }
    void SetPrefabWindowMoreGames(const engine::ObjectTemplate* prefab) { _prefabWindowMoreGames = prefab; }

    const engine::ObjectTemplate* PrefabTestPageWindow() const { return _prefabTestPageWindow; }
    bool IsIgnoreBackbutton() const { return _isIgnoreBackbutton; }
    void SetIsIgnoreBackbutton(bool ignore) { _isIgnoreBackbutton = ignore; }

    // Makes a window from the template, lists it as the top window and shows it. None without a
    // template, or when isCheckOpened is set and a window of that template is open already.
    CommonWindow* ShowWindow(const engine::ObjectTemplate* prefab, bool isCheckOpened, ShowCanvas showCanvas);

    // Whether a listed window was made from a template of this name (inactive ones count).
    bool IsOpenedWindow(const engine::ObjectTemplate* prefab) const;
    // false: any window is listed. true: an active listed window that is not ignored for the
    // tutorial exists.
    bool IsExistOpenedWindow(bool ignoreTutorialWindow) const;
    bool IsCanOpenTutorial(bool isIgnoreCheckOpenedWindow) const;
    // Unlists the window (its first entry); nothing when it is not listed.
    void CloseWindow(CommonWindow& window);
    // Hands "back" to the top window when its object is active; re-entry does nothing.
    void ClickBackButton(bool clickByBackKey);

    // Queues a popup; it shows at once when none is showing.
    void AddPopup(const std::string& title, const std::string& message, std::function<void()> actionYes,
                  const std::string& buttonYesTitle, std::function<void()> actionNo,
                  const std::string& buttonNoTitle);
    // A popup with only its OK (Yes) button.
    void AddPopupOk(const std::string& title, const std::string& message, std::function<void()> actionYes);
    // The current popup has closed: the next queued one shows now.
    void CloseWindowPopup();
    // Popups waiting behind the one on screen.
    size_t QueuedPopupCount() const { return _windowPopupDataList.size(); }
    bool HasCurrentPopup() const { return _currentWindowPopupData != nullptr; }

    // Asks whether to quit, with Yes and No.
    void ShowApplicationQuitDialogue();
    // The debug console follows the debug flags; in this build every flag check answers off,
    // so the console is hidden.
    void UpdateChangedDebugFlag();
    // Hides and destroys every open window without its own close; the popup queue stays.
    void CloseAllWindow();

    WindowHeart* ShowWindowHeart();
    WindowNewRecord* ShowWindowRecord();
    WindowPause* ShowWindowPause();
    WindowResult* ShowWindowResult();
    WindowTutorial* ShowWindowTutorial();
    WindowMoreGames* ShowWindowMoreGames();

    // The listed windows, oldest first (entries may read empty once an object is gone).
    std::vector<CommonWindow*> OpenedWindows() const;

protected:
    void Update() override;
    bool CheckBackButtonAndReturnButtonProcessed();

private:
    void ShowNextWindowPopup();
    void ShowMessage(std::shared_ptr<WindowPopupData> data);

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::RectTransform> _transformWorld;
    engine::Ref<engine::GameObject> _gameObjectDebugConsole;
    const engine::ObjectTemplate* _prefabTestPageWindow = nullptr;
    const engine::ObjectTemplate* _prefabWindowPopupCommon = nullptr;
    const engine::ObjectTemplate* _prefabWindowHeart = nullptr;
    const engine::ObjectTemplate* _prefabWindowNewRecord = nullptr;
    const engine::ObjectTemplate* _prefabWindowPause = nullptr;
    const engine::ObjectTemplate* _prefabWindowResult = nullptr;
    const engine::ObjectTemplate* _prefabWindowTutorial = nullptr;
    const engine::ObjectTemplate* _prefabWindowMoreGames = nullptr;
    bool _isClickingBackButton = false;
    std::vector<engine::Ref<engine::GameObject>> _openedWindowList;
    bool _isIgnoreBackbutton = false;
    std::deque<std::shared_ptr<WindowPopupData>> _windowPopupDataList;
    std::shared_ptr<WindowPopupData> _currentWindowPopupData;
};

} // namespace game
