/*
 * Checks loading and unloading of scenes and copying of object templates, both registered as
 * builder functions under a name or path. Asynchronous calls return an operation whose progress
 * advances with each Tick. The last tests pin the timing: a load asked for from Update is applied
 * in the scene phase of the next frame, and objects of a removed scene live until that frame ends.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Resources.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "support/LogCapture.h"

namespace {

struct Marker : engine::Component {
    // Shared by all markers, so the fixture sets it back to zero before each test.
    static inline int Awakes = 0;
    int Setting = 0;
    // Holds the setting as Awake saw it, or -1 while Awake has not run. A value of 0 would mean
    // that Awake ran before the builder could set it.
    int SettingSeenInAwake = -1;
    void Awake() override {
        ++Awakes;
        SettingSeenInAwake = Setting;
    }
};

class Scenes : public testing_support::EngineTest {
protected:
    Scenes() {
        Marker::Awakes = 0;
        engine::SceneManager::SetLoadFrames(4);
        // The keeper is marked to outlive its scene, while "Local" goes with it.
        engine::SceneManager::RegisterScene("First", [](engine::Scene& s) {
            auto& keeper = s.CreateGameObject("Keeper");
            keeper.AddComponent<Marker>().Setting = 7;
            engine::DontDestroyOnLoad(keeper);
            s.CreateGameObject("Local");
        });
        engine::SceneManager::RegisterScene("Second", [](engine::Scene& s) { s.CreateGameObject("Other"); });
    }
};

TEST_F(Scenes, LoadProgressHoldsBelowActivationUntilAllowed) {
    auto op = engine::SceneManager::LoadSceneAsync("Second", engine::LoadSceneMode::Additive);
    op->SetAllowSceneActivation(false);
    std::vector<float> progress;
    // Eight frames are twice the four set for a load, so by the end the load is held back by the
    // missing permission alone.
    for (int i = 0; i < 8; ++i) {
        Tick();
        progress.push_back(op->Progress());
    }
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_GT(progress.back(), 0.85f);
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_FALSE(engine::SceneManager::IsLoaded("Second"));

    op->SetAllowSceneActivation(true);
    // The load was ready and waiting, so one frame is enough to activate it and move the progress
    // from 0.9 to 1.
    Tick();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_TRUE(engine::SceneManager::IsLoaded("Second"));
}

TEST_F(Scenes, SingleLoadReplacesScenesButKeepsPersistentObjects) {
    // Outside a frame this call loads at once, so the marker is already awake without a Tick.
    engine::SceneManager::LoadScene("First");
    EXPECT_EQ(Marker::Awakes, 1);
    auto* marker = engineInstance->GetObjects().FindObjectOfType<Marker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->SettingSeenInAwake, 7) << "scene settings are in place before Awake";
    auto keeper = engine::MakeRef(&marker->GetGameObject());

    auto additive = engine::SceneManager::LoadSceneAsync("Second", engine::LoadSceneMode::Additive);
    TickUntil([&] { return additive->IsDone(); });
    // An additive load appends its scene to the list and leaves the active one as it was.
    EXPECT_EQ(engine::SceneManager::LoadedSceneNames(), (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "First");

    auto unload = engine::SceneManager::UnloadSceneAsync("First");
    TickUntil([&] { return unload->IsDone(); });
    EXPECT_EQ(engine::SceneManager::LoadedSceneNames(), (std::vector<std::string>{"Second"}));
    // Unloading the active scene hands that role to the scene that remains.
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Second");
    EXPECT_TRUE(keeper) << "objects kept across loads survive the unload";

    // A single load drops the other scenes, so "Second" leaves the list, while the kept object
    // outlives this change too.
    auto single = engine::SceneManager::LoadSceneAsync("First", engine::LoadSceneMode::Single);
    TickUntil([&] { return single->IsDone(); });
    EXPECT_EQ(engine::SceneManager::LoadedSceneNames(), (std::vector<std::string>{"First"}));
    EXPECT_TRUE(keeper);
}

TEST_F(Scenes, UnknownScenesAreLoggedAndReportDone) {
    testing_support::LogCapture capture;
    // An unknown name gives an operation that is already done rather than a null one, so code that
    // waits for IsDone does not hang.
    EXPECT_TRUE(engine::SceneManager::LoadSceneAsync("Nowhere")->IsDone());
    EXPECT_TRUE(engine::SceneManager::UnloadSceneAsync("Nowhere")->IsDone());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
}

TEST_F(Scenes, TemplatesAreCopiedByPathAndWakeWhenBuilt) {
    engine::Resources::RegisterTemplate("Prefabs/Effect/Spark", [](engine::GameObject& root) {
        root.AddComponent<Marker>().Setting = 3;
        engine::CreateGameObject("Glow", &root);
    });
    EXPECT_EQ(engine::Resources::Load("Prefabs/Effect/Missing"), nullptr);
    const auto* spark = engine::Resources::Load("Prefabs/Effect/Spark");
    ASSERT_NE(spark, nullptr);
    auto& parent = engine::CreateGameObject("Parent");
    // The copy is named after the last part of the path with "(Clone)" added. Its marker sees 3 in
    // Awake, so waking waits until the builder has run.
    auto& copy = engine::Resources::Instantiate(*spark, &parent);
    EXPECT_EQ(copy.Name, "Spark(Clone)");
    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_NE(copy.FindChild("Glow"), nullptr);
    EXPECT_EQ(copy.GetComponent<Marker>()->SettingSeenInAwake, 3);
}


// Loads a scene from its Update and goes on using itself afterwards.
struct SceneSwitcher : engine::Component {
    std::string Target;
    int UpdatesAfterAsking = 0;
    bool Asked = false;
    void Update() override {
        if (Asked) {
            ++UpdatesAfterAsking;
            return;
        }
        engine::SceneManager::LoadScene(Target);
        // These writes touch the component after it asked for its own scene to be replaced. They
        // are valid only because the load waits for a later frame.
        Asked = true;
        GetGameObject().Name += " (asked)"; // its own object must still be there
    }
};

// Reads an object of another scene from its Update.
struct Watcher : engine::Component {
    // A plain pointer that does not notice when its target is freed; the test must clear it before
    // the next Update.
    engine::GameObject* Watched = nullptr;
    std::vector<bool> SeenPending;
    void Update() override {
        if (Watched) SeenPending.push_back(Watched->IsPendingDestroy());
    }
};

TEST_F(Scenes, ALoadAskedForDuringAFrameIsAppliedAtTheScenePhaseAndTheOldObjectsGoAtTheFrameEnd) {
    engine::SceneManager::RegisterScene("Switching", [](engine::Scene& s) {
        s.CreateGameObject("Switcher").AddComponent<SceneSwitcher>().Target = "Second";
    });
    engine::SceneManager::LoadScene("Switching"); // outside a frame: at once
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Switching");
    auto* switcher = engineInstance->GetObjects().FindObjectOfType<SceneSwitcher>();
    ASSERT_NE(switcher, nullptr);
    // The handle shows when the component is gone; the plain pointer beside it may be used only
    // while the handle holds.
    const auto switcherRef = engine::MakeRef(*switcher);

    Tick(); // Update asks for the load
    ASSERT_TRUE(switcherRef);
    EXPECT_TRUE(switcher->Asked);
    EXPECT_EQ(switcher->GetGameObject().Name, "Switcher (asked)");
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Switching") << "not applied inside the frame that asked";

    Tick(); // the scene phase applies it; the old objects are freed at the end of this frame
    EXPECT_EQ(engine::SceneManager::LoadedSceneNames(), std::vector<std::string>{"Second"});
    EXPECT_FALSE(switcherRef);
    EXPECT_EQ(engineInstance->GetObjects().FindObjectOfType<SceneSwitcher>(), nullptr);
}

TEST_F(Scenes, AnUnloadedScenesObjectsLiveOnUntilTheEndOfTheFrame) {
    auto& watcher = engine::CreateGameObject("Watcher").AddComponent<Watcher>(); // in the first scene
    auto additive = engine::SceneManager::LoadSceneAsync("Second", engine::LoadSceneMode::Additive);
    TickUntil([&] { return additive->IsDone(); });
    // The builder of "Second" makes a single object, so the front root is that one.
    engine::GameObject* other = engineInstance->Scenes().FindScene("Second")->RootObjects().front().get();
    const auto otherRef = engine::MakeRef(other);
    watcher.Watched = other;

    auto unload = engine::SceneManager::UnloadSceneAsync("Second");
    Tick(); // the scene goes in the scene phase; Update still reads its object safely
    EXPECT_FALSE(engine::SceneManager::IsLoaded("Second"));
    // A single entry: the watcher ran once between the removal of the scene and the freeing of its
    // object, and found the object marked for destruction.
    EXPECT_EQ(watcher.SeenPending, std::vector<bool>{true});
    EXPECT_FALSE(otherRef) << "freed at the end of that frame";
    // The object is freed by now, so another Update with the old pointer would read memory that is
    // gone.
    watcher.Watched = nullptr;
    Tick();
    EXPECT_TRUE(unload->IsDone());
}

} // namespace
