#pragma once

#include <string>
#include <vector>

#include "core/ResourceManager.h"

namespace engine {
class Scene;
}

namespace game {

// The play scene "InGame" built in code, as a scene file would hold it: the game camera, the
// background strip with its cloud and shooting-star layers, the play area, the tower plane with
// the crane's rail, the game manager and its settings; and the object templates of the game (the
// stackable animal, the animal models, the crane).
class InGameScene {
public:
    InGameScene() = delete;

    static constexpr const char* ANIMAL_TEMPLATE = "Prefabs/Game/AnimalForStack";
    static constexpr const char* CRANE_TEMPLATE = "Prefabs/Game/Machine";
    static constexpr const char* ANIMAL_MODEL_CATEGORY = "Prefabs/Animal/";
    // Half the play view's height in world units: 100 reference pixels make one unit.
    static constexpr float VIEW_HALF_HEIGHT = 6.4f;
    static constexpr float PIXELS_PER_UNIT = 100.0f;
    // Where the tower, the crane and the animals stand, in front of the camera.
    static constexpr float TOWER_PLANE_Z = 100.0f;

    // The animal kinds, in the order of the model list.
    static const std::vector<std::string>& AnimalKinds();

    // Registers the templates and the drawing layers; safe to call again.
    static void RegisterTemplates();
    static void Build(engine::Scene& scene);

    // The background records 0 to 10 that the resource manager holds.
    static std::vector<BackgroundData> BackgroundRecords();
};

} // namespace game
