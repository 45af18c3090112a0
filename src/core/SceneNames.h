#pragma once

namespace game {

// The scenes of a run, by the names they are registered and loaded under: the logo scene "Logo",
// then "Loading" (the framework's root object and the loading screen), then "InGame". The start-up,
// the logo screen and the window manager name them; the scene builders register them.
class SceneNames {
public:
    SceneNames() = delete;

    static constexpr const char* Logo = "Logo";
    static constexpr const char* Loading = "Loading";
    static constexpr const char* InGame = "InGame";
};

} // namespace game
