#pragma once

namespace engine {
class GameObject;
class RectTransform;
class Scene;
} // namespace engine

namespace game {

class CommonWindowManager;
class PanelGameMain;
class PanelGameOver;
class PanelLobbyMain;

// The interface of the game, as scene content: the window templates, the framework's window
// canvas with the toast, the network indicator and the modal dialogue, and the lobby, in-game
// and game-over panels of the scene "InGame". Everything is laid out for the 720 x 1280
// reference screen, scaled to fit the whole reference column on any screen, and kept inside the
// screen's safe area.
class InterfaceScene {
public:
    // Resource paths of the window templates.
    static constexpr const char* WINDOW_POPUP_COMMON = "Windows/WindowPopupCommon";
    static constexpr const char* WINDOW_HEART = "Windows/WindowHeart";
    static constexpr const char* WINDOW_NEW_RECORD = "Windows/WindowNewRecord";
    static constexpr const char* WINDOW_PAUSE = "Windows/WindowPause";
    static constexpr const char* WINDOW_RESULT = "Windows/WindowResult";
    static constexpr const char* WINDOW_TUTORIAL = "Windows/WindowTutorial";
    static constexpr const char* WINDOW_MORE_GAMES = "Windows/WindowMoreGames";
    static constexpr const char* TOUCH_EFFECT = "Prefabs/Effect/ScreenTouchEffect";
    // Drawing order of the interface's canvases: panels, windows, popups, then toasts and dialogues.
    static constexpr int PANELS_SORTING_ORDER = 10;
    static constexpr int WINDOWS_SORTING_ORDER = 50;
    static constexpr int POPUPS_SORTING_ORDER = 60;
    static constexpr int OVERLAY_SORTING_ORDER = 80;

    // Registers the window templates and the touch effect under their resource paths.
    static void RegisterTemplates();

    // Under the framework's root (it lives for the whole run): the windows' canvas with the
    // popups' layer above it, set on the window manager with every window template, and the
    // interface manager with its toast, network indicator and modal dialogue.
    static void BuildFramework(engine::GameObject& root, CommonWindowManager& windowManager);

    struct GamePanels {
        PanelLobbyMain* LobbyMain = nullptr;
        PanelGameMain* GameMain = nullptr;
        PanelGameOver* GameOver = nullptr;
        // The screen area of the in-game buttons, where a press never drops an animal.
        engine::RectTransform* IgnoreTouchArea = nullptr;
    };
    // The panels' canvas of the scene "InGame", with the three panels (the lobby and in-game
    // panels start hidden; the game manager shows them).
    static GamePanels BuildGamePanels(engine::Scene& scene);
};

} // namespace game
