#pragma once

namespace engine {
class GameObject;
}

namespace game {

class CommonWindowManager;

// The developers' message console as scene content: a canvas over everything with a scroll view
// around the list of lines, under the framework's root. The window manager hides it while the
// console flag is off, which in this build is always.
class DebugConsoleScene {
public:
    DebugConsoleScene() = delete;

    static constexpr int SORTING_ORDER = 90;

    static void Build(engine::GameObject& root, CommonWindowManager& windowManager);
};

} // namespace game
