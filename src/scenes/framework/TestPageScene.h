#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The developer tools as scene content: the test page window and its flag-button template, and
// the small test panel on the right edge of the screen through which developers open it.
class TestPageScene {
public:
    TestPageScene() = delete;

    static constexpr const char* WINDOW_TEST_PAGE = "Windows/WindowTestPage";
    static constexpr const char* BUTTON_FOR_DEBUG = "Windows/WindowTestPage/ButtonForDebug";
    // Above the panels, below the windows: an open window covers the test panel.
    static constexpr int TEST_PANEL_SORTING_ORDER = 45;

    // The developer switch: the environment variable that places the test panel in the scenes.
    // "1", "on" or "true" places it and "0", "off" or "false" leaves it out, in any build; unset
    // (or any other value), the debug build places it and the release build does not, so that
    // players never meet the test page's crash and delete buttons.
    static constexpr const char* DEV_TOOLS_VARIABLE = "CRITTER_DEV_TOOLS";
    static bool IsTestPanelOn();

    static void RegisterTemplates();
    // Under the framework's root, beside the window manager: registers the templates, gives the
    // manager the test page's template and, when the developer switch is on, adds the test panel.
    static void BuildFramework(engine::GameObject& root);
};

} // namespace game
