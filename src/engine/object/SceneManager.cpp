/*
 * Loads, builds and unloads scenes by name, and decides which scene new objects go to.
 * SceneManager is the static front: it keeps the builders and passes requests to the current
 * engine's SceneSystem. Requests made in a frame, and asynchronous ones, become operations that
 * Advance moves on a step per call, until Build fills a new scene or Retire takes an old one out.
 * A retired scene's objects are only queued for destruction; the scene itself is kept until
 * DropRetired, which belongs after the registry's flush.
 */
#include "engine/object/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/Engine.h"
#include "engine/EngineServices.h"
#include "engine/RunServices.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/ObjectRegistry.h"

namespace engine {

namespace {
// Progress of a load that is ready but not yet activated; Advance goes no higher until the scene
// is built.
constexpr float kHeldProgress = 0.9f;

constexpr int kDefaultLoadFrames = 4;

// The scenes the game can load, by name, and how long a load takes.
struct SceneCatalogue {
    std::map<std::string, SceneBuilder> Builders;
    int LoadFrames = kDefaultLoadFrames;
};

SceneCatalogue& Catalogue() { return RunServices::Current().Get<SceneCatalogue>(); }
std::map<std::string, SceneBuilder>& Builders() { return Catalogue().Builders; }
int& LoadFramesSetting() { return Catalogue().LoadFrames; }
} // namespace

SceneSystem::SceneSystem(ObjectRegistry& registry) : _registry(registry), _persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneSystem::~SceneSystem() = default;

void SceneSystem::UnloadEverything() {
    for (auto& scene : _scenes) FreeScene(*scene);
    _scenes.clear();
    DropRetired();
    _active = nullptr;
    FreeScene(*_persistent);
}

// ReleaseAll empties the scene first, so a callback that adds a root to it does not disturb this
// loop.
void SceneSystem::FreeScene(Scene& scene) {
    for (auto& root : scene.ReleaseAll()) _registry.FreeNow(std::move(root));
}

// The scene must outlive its queued objects: they still point to it, and FlushDestroyed releases
// each root through that pointer. Clearing _active here keeps new objects out of a scene that is
// going.
void SceneSystem::Retire(std::unique_ptr<Scene> scene) {
    if (_active == scene.get()) _active = nullptr;
    for (const auto& root : scene->RootObjects()) _registry.QueueDestroy(*root);
    _retired.push_back(std::move(scene));
}

void SceneSystem::DropRetired() {
    // The roots were freed with the destroyed objects; anything still here (moved into a scene
    // that was going) goes now.
    while (!_retired.empty()) {
        auto retired = std::exchange(_retired, {});
        for (auto& scene : retired) FreeScene(*scene);
    }
}

Scene* SceneSystem::FindScene(const std::string& name) const {
    for (const auto& scene : _scenes)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

std::vector<std::string> SceneSystem::LoadedSceneNames() const {
    std::vector<std::string> names;
    for (const auto& scene : _scenes) names.push_back(scene->Name());
    return names;
}

Scene* SceneSystem::SceneForNewObjects() {
    // A scene being built comes before the active one, so that objects an additive builder creates
    // land in its own scene.
    if (_building) return _building;
    if (_active) return _active;
    _scenes.push_back(std::make_unique<Scene>("Untitled"));
    _active = _scenes.back().get();
    return _active;
}

void SceneSystem::MoveToPersistentScene(GameObject& root) {
    Scene* from = root.GetScene();
    if (!from || from == _persistent.get()) return;
    // ReleaseRoot gives null for an object that is not a root, which then stays where it is.
    if (auto owned = from->ReleaseRoot(root)) _persistent->AdoptRoot(std::move(owned));
}

Scene& SceneSystem::Build(const std::string& name, LoadSceneMode mode) {
    // A single load takes the old scenes out of the list before the new one is built, but their
    // objects are only queued. The new scene's components can therefore wake before the old ones
    // get OnDestroy.
    if (mode == LoadSceneMode::Single) {
        auto old = std::exchange(_scenes, {});
        _active = nullptr;
        for (auto& scene : old) Retire(std::move(scene));
    }
    _scenes.push_back(std::make_unique<Scene>(name));
    Scene& scene = *_scenes.back();
    if (mode == LoadSceneMode::Single || !_active) _active = &scene;

    // Saved and put back so that a build started inside another returns new objects to the outer
    // scene. A builder that throws is logged, and the scene stays loaded with what it had made so
    // far.
    Scene* outer = _building;
    _building = &scene;
    _registry.BeginBuild();
    try {
        (*SceneManager::FindBuilder(name))(scene);
    } catch (const std::exception& e) {
        Log::Error("Scene '" + name + "' failed to build: " + e.what());
    } catch (...) {
        Log::Error("Scene '" + name + "' failed to build: unknown exception");
    }
    _building = outer;
    _registry.EndBuild();
    return scene;
}

Scene* SceneSystem::Load(const std::string& name, LoadSceneMode mode) {
    if (!SceneManager::HasScene(name)) {
        Log::Error("LoadScene: no scene named '" + name + "'");
        return nullptr;
    }
    // Null is also the answer for a load that was accepted but put off, so callers cannot read it
    // as failure. Starting at the held progress skips the counted frames.
    if (_inFrame) {
        // Applied at the next scene phase, as an asynchronous load that is already loaded.
        auto op = std::make_shared<AsyncOperation>();
        op->_sceneName = name;
        op->_mode = mode;
        op->_progress = kHeldProgress;
        _operations.push_back(std::move(op));
        return nullptr;
    }
    return &Build(name, mode);
}

std::shared_ptr<AsyncOperation> SceneSystem::LoadAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->_kind = AsyncOperation::Kind::Load;
    op->_sceneName = name;
    op->_mode = mode;
    if (!SceneManager::HasScene(name)) {
        Log::Error("LoadSceneAsync: no scene named '" + name + "'");
        // An unknown name gives an operation that is already done, not null, so a caller waiting
        // on it does not wait forever. It is never queued.
        op->_done = true;
        op->_progress = 1.0f;
        return op;
    }
    _operations.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneSystem::UnloadAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->_kind = AsyncOperation::Kind::Unload;
    op->_sceneName = name;
    if (!FindScene(name)) {
        Log::Error("UnloadSceneAsync: scene '" + name + "' is not loaded");
        op->_done = true;
        op->_progress = 1.0f;
        return op;
    }
    _operations.push_back(op);
    return op;
}

void SceneSystem::Advance() {
    auto operations = _operations; // builders may start further loads
    for (auto& op : operations) {
        if (op->_done) continue;
        if (op->_kind == AsyncOperation::Kind::Load) {
            // At least 1, which also keeps the division below from dividing by zero. With 4
            // frames, progress goes 0.225, 0.45, 0.675, 0.9 over four calls, and the fifth may
            // activate the scene.
            const int frames = std::max(1, SceneManager::LoadFrames());
            if (op->_progress < kHeldProgress) {
                ++op->_step;
                op->_progress = std::min(kHeldProgress, kHeldProgress * static_cast<float>(op->_step) / frames);
            } else if (op->_allowSceneActivation) {
                Activate(*op);
            }
        } else {
            // First frame: the scene leaves and its objects are freed at the end of the frame;
            // second frame: the unload reports done.
            if (op->_step++ == 0) {
                const auto it = std::find_if(_scenes.begin(), _scenes.end(),
                                             [&](const auto& s) { return s->Name() == op->_sceneName; });
                // The scene may have gone since the request, for example through a single load;
                // the unload then still reports done on its second step.
                if (it != _scenes.end()) {
                    std::unique_ptr<Scene> scene = std::move(*it);
                    _scenes.erase(it);
                    Retire(std::move(scene));
                    // Retire cleared _active if this was the active scene; the scene loaded
                    // longest takes over, or none.
                    if (!_active) _active = _scenes.empty() ? nullptr : _scenes.front().get();
                }
                op->_progress = kHeldProgress;
            } else {
                op->_progress = 1.0f;
                op->_done = true;
            }
        }
    }
    // Works on the member list, not the copy, so loads that builders started meanwhile stay queued
    // for the next call.
    std::erase_if(_operations, [](const auto& op) { return op->_done; });
}

void SceneSystem::Activate(AsyncOperation& op) {
    Build(op._sceneName, op._mode);
    // Reported only after Build returns, so whoever sees the operation done finds the scene in
    // place.
    op._progress = 1.0f;
    op._done = true;
}

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) { Builders()[name] = std::move(builder); }

bool SceneManager::HasScene(const std::string& name) { return Builders().count(name) != 0; }

const SceneBuilder* SceneManager::FindBuilder(const std::string& name) {
    const auto it = Builders().find(name);
    return it == Builders().end() ? nullptr : &it->second;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return Engine::Current()->Scenes().LoadAsync(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    return Engine::Current()->Scenes().UnloadAsync(name);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { Engine::Current()->Scenes().Load(name, mode); }

std::string SceneManager::ActiveSceneName() {
    Scene* scene = Engine::Current()->Scenes().ActiveScene();
    return scene ? scene->Name() : std::string();
}

std::vector<std::string> SceneManager::LoadedSceneNames() { return Engine::Current()->Scenes().LoadedSceneNames(); }

bool SceneManager::IsLoaded(const std::string& name) { return Engine::Current()->Scenes().FindScene(name) != nullptr; }

void SceneManager::SetLoadFrames(int frames) { LoadFramesSetting() = frames; }
int SceneManager::LoadFrames() { return LoadFramesSetting(); }

namespace services {
void MakeSceneCatalogue(RunServices& services) { services.Make<SceneCatalogue>(); }
} // namespace services

} // namespace engine
