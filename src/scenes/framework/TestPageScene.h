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

    static void RegisterTemplates();
    // Under the framework's root, beside the window manager: registers the templates, gives the
    // manager the test page's template and, in the desktop build, adds the test panel.
    static void BuildFramework(engine::GameObject& root);
};

} // namespace game
