#include "scenes/GameScenes.h"
#include "scenes/framework/DebugConsoleScene.h"
#include "scenes/InGameScene.h"
#include "scenes/framework/InterfaceScene.h"
#include "scenes/framework/TestPageScene.h"

#include "scenes/LoadingScreens.h"

#include "core/CommonScene.h"
#include "core/CoreManager.h"
#include "core/CustomEventManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/ObjectPoolManager.h"
#include "core/ResourceManager.h"
#include "core/SceneNames.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/gui/EventSystem.h"
#include "services/AdxManager.h"
#include "services/GameCenterManager.h"
#include "ui/CommonLoadingProgress.h"
#include "ui/CommonWindowManager.h"

namespace game {

namespace {

void BuildLogo(engine::Scene& scene) { LoadingScreens::BuildLogo(scene, 1.0f); }

void BuildLoading(engine::Scene& scene) {
    // The framework's root: it survives the unload of this scene and lives for the whole run.
    // The loading panel sits under it, so that it can fade out after "Loading" is gone.
    auto& root = scene.CreateGameObject("Framework");
    root.AddComponent<CommonScene>();
    auto& bar = LoadingScreens::BuildLoadingPanel(root);
    // The bus and its first listener come before CoreManager, so that the first loading state
    // sent in CoreManager's first frame has someone to hear it.
    root.AddComponent<EventManager>();
    root.AddComponent<CustomEventManager>();
    root.AddComponent<CoreManager>().SetCommonLoadingProgress(&bar);
    auto& windowManager = root.AddComponent<CommonWindowManager>();
    InterfaceScene::BuildFramework(root, windowManager);
    DebugConsoleScene::Build(root, windowManager);
    TestPageScene::BuildFramework(root);
    root.AddComponent<DataManager>();
    root.AddComponent<ResourceManager>().SetBackgroundDataList(InGameScene::BackgroundRecords());
    root.AddComponent<ObjectPoolManager>();
    root.AddComponent<GameCenterManager>();
    root.AddComponent<AdxManager>();
}

void BuildInGame(engine::Scene& scene) {
    scene.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
    InGameScene::Build(scene);
}

} // namespace

void GameScenes::RegisterAll() {
    engine::SceneManager::RegisterScene(SceneNames::Logo, BuildLogo);
    engine::SceneManager::RegisterScene(SceneNames::Loading, BuildLoading);
    engine::SceneManager::RegisterScene(SceneNames::InGame, BuildInGame);
}

} // namespace game
