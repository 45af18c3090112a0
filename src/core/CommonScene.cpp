/*
 * Asks the engine, when Start runs, to carry its object across scenes.
 */
#include "core/CommonScene.h"

#include "engine/object/GameObject.h"

namespace game {

void CommonScene::Start() { engine::DontDestroyOnLoad(GetGameObject()); }

} // namespace game
