/*
 * Gives window and widget tests their shared helpers: text and button builders, a window that logs
 * its calls, and a fixture with a window manager ready to use. The fixture registers templates
 * that build the logging window, and tests compare the resulting log with the order they expect.
 * That log is one list for the whole program, so the fixture empties it before each test.
 */
#pragma once

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/object/GameObject.h"
#include "engine/object/Resources.h"
#include "ui/CommonWindow.h"
#include "ui/CommonWindowManager.h"

namespace ui_test {

// Every call a recording window gets, in order, across windows.
inline std::vector<std::string>& Calls() {
    // Created on first use and kept until the program ends, so entries outlive the test that made
    // them unless cleared.
    static std::vector<std::string> calls;
    return calls;
}

// A window that records its set-up, back and close, and otherwise behaves as the base.
class RecordingWindow : public game::CommonWindow {
public:
    void InitWindow() override {
        // The base sets the window up first, so the name is read after that.
        CommonWindow::InitWindow();
        Calls().push_back(WindowName() + ".Init");
    }
    void ClickBackButton(bool callByBackKey) override {
        // Recorded before the base runs, so whatever the base call sets off is logged after it.
        Calls().push_back(WindowName() + ".Back(" + (callByBackKey ? "key" : "button") + ")");
        CommonWindow::ClickBackButton(callByBackKey);
    }
    void CloseWindow(bool callByBackKey) override {
        Calls().push_back(WindowName() + ".Close(" + (callByBackKey ? "key" : "button") + ")");
        CommonWindow::CloseWindow(callByBackKey);
    }
};

inline engine::Text& AddText(engine::GameObject& parent, const std::string& name, const std::string& text = "") {
    auto& object = engine::CreateUIObject(name, &parent);
    auto& t = object.AddComponent<engine::Text>();
    t.SetText(text);
    return t;
}

inline engine::Button& AddButton(engine::GameObject& parent, const std::string& name) {
    auto& object = engine::CreateUIObject(name, &parent);
    return object.AddComponent<engine::Button>();
}

// A headless engine with a window manager under its own canvas.
class WindowManagerTest : public testing_support::EngineTest {
protected:
    WindowManagerTest() {
        Calls().clear();
        auto& root = engine::CreateGameObject("Windows");
        manager = &root.AddComponent<game::CommonWindowManager>();
        auto& canvasObject = engine::CreateUIObject("Canvas", &root);
        canvas = &canvasObject.AddComponent<engine::Canvas>();
        auto& world = engine::CreateUIObject("World", &root);
        // The world area sits beside the canvas under the same root, not inside it.
        manager->SetCanvas(canvas);
        manager->SetWindowCanvasWorld(&engine::EnsureRectTransform(world));
    }

    // A template named `name` whose window records its calls.
    const engine::ObjectTemplate* RecordingTemplate(const std::string& name) {
        // Registered under the same path that is loaded below; the load depends on this coming
        // first.
        engine::Resources::RegisterTemplate("Test/" + name, [](engine::GameObject& root) {
            engine::EnsureRectTransform(root);
            root.AddComponent<RecordingWindow>();
        });
        return engine::Resources::Load("Test/" + name);
    }

    std::vector<std::string> OpenNames() const {
        std::vector<std::string> names;
        // A null entry is kept as "<gone>", so the positions of the other windows stay true.
        for (auto* window : manager->OpenedWindows()) names.push_back(window ? window->WindowName() : "<gone>");
        return names;
    }

    void PressBack() {
        // The press is handed to the platform, and the Tick lets the engine act on it.
        platform->PressBack();
        Tick();
    }

    game::CommonWindowManager* manager = nullptr;
    engine::Canvas* canvas = nullptr;
};

} // namespace ui_test
