#pragma once

namespace game {

// The builders of the scenes of a run, registered under their names (SceneNames): the logo scene,
// then "Loading" (the framework's root object and the loading screen), then "InGame".
class GameScenes {
public:
    static void RegisterAll();
};

} // namespace game
