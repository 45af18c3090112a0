#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;
class GameObject;
class ObjectRegistry;

enum class LoadSceneMode { Single, Additive };

// The state of a scene load or unload that runs over several frames.
// A load climbs to 0.9 and holds there while activation is not allowed; once allowed, the scene
// is built, the progress reads 1 and the operation is done.
class AsyncOperation {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool AllowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }

private:
    friend class SceneSystem;
    enum class Kind { Load, Unload } _kind = Kind::Load;
    std::string _sceneName;
    LoadSceneMode _mode = LoadSceneMode::Single;
    float _progress = 0.0f;
    bool _done = false;
    bool _allowSceneActivation = true;
    int _step = 0;
};

using SceneBuilder = std::function<void(Scene&)>;

// The loaded scenes of one engine, advanced by the frame loop.
//
// Scenes change at one point of the frame, the scene phase (see Engine.h): a load asked for
// while a frame runs, even the immediate one, is applied there, so the code that asked runs to
// its end on live objects. A scene that goes (unloaded, or replaced by a single load) leaves the
// loaded list at once; its objects get no further callbacks and are freed at the end of that
// frame with every other destroyed object.
class SceneSystem {
public:
    explicit SceneSystem(ObjectRegistry& registry);
    ~SceneSystem();

    std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> UnloadAsync(const std::string& name);
    // Outside a frame (before the first, between frames) it builds at once and gives the scene;
    // while a frame runs it is applied at the next scene phase and gives none.
    Scene* Load(const std::string& name, LoadSceneMode mode);
    // Set by the engine while it runs a frame.
    void SetInFrame(bool inFrame) { _inFrame = inFrame; }

    // Frame phase: loads and unloads in progress move on.
    void Advance();

    Scene* ActiveScene() const { return _active; }
    Scene* FindScene(const std::string& name) const;
    std::vector<std::string> LoadedSceneNames() const;
    Scene& PersistentScene() { return *_persistent; }

    // Where an object made without a parent goes: the scene being built, else the active scene.
    Scene* SceneForNewObjects();
    void MoveToPersistentScene(GameObject& root);

    // End of frame, after the destroyed objects are freed: drops the scenes that went.
    void DropRetired();
    // Frees every scene (engine shutdown).
    void UnloadEverything();

private:
    void Activate(AsyncOperation& op);
    void FreeScene(Scene& scene);
    // Takes a scene out of the loaded list; its objects are freed at the end of the frame.
    void Retire(std::unique_ptr<Scene> scene);
    Scene& Build(const std::string& name, LoadSceneMode mode);

    ObjectRegistry& _registry;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<std::unique_ptr<Scene>> _retired;
    bool _inFrame = false;
    std::unique_ptr<Scene> _persistent;
    Scene* _active = nullptr;
    Scene* _building = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> _operations;
};

// The game's view of scenes: builders registered by name, loads and unloads by name.
class SceneManager {
public:
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    static bool HasScene(const std::string& name);
    static const SceneBuilder* FindBuilder(const std::string& name);

    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    // Loads without the progress steps. Outside a frame it builds at once; from game code during
    // a frame it is applied at the next scene phase, so the caller and its objects run on safely.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    static std::string ActiveSceneName();
    static std::vector<std::string> LoadedSceneNames();
    static bool IsLoaded(const std::string& name);

    // How many frames a load takes to reach 0.9 (a stand-in for reading a scene file).
    static void SetLoadFrames(int frames);
    static int LoadFrames();

};

} // namespace engine
