#pragma once

namespace game {

// The scenes of a run, registered under their names: the logo scene "Logo", then "Loading"
// (the framework's root object and the loading screen), then "InGame".
class GameScenes {
public:
    static constexpr const char* Logo = "Logo";
    static constexpr const char* Loading = "Loading";
    static constexpr const char* InGame = "InGame";

    static void RegisterAll();
};

} // namespace game
