// The navigation prototype on its own: the scene seen from above, where a release of the right
// mouse button sends the character there; it jumps the gap between the two fields by the links.
#include "devtools/navproto/NavPrototypeScene.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/SdlPlatform.h"

int main(int /*argc*/, char** /*argv*/) {
    engine::SdlPlatform platform;
    if (!platform.IsReady()) {
        engine::Log::Error("The navigation prototype could not open its window");
        return 1;
    }
    engine::Engine engine(platform);
    game::NavPrototypeScene::Register();
    engine::SceneManager::LoadScene(game::NavPrototypeScene::NAME);
    return engine.Run();
}
