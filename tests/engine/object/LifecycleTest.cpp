/*
 * Checks when component callbacks run, by letting recording components append a line per call to
 * one shared list that the tests compare with an expected sequence. The fixture empties that list
 * and steps the engine with frames of a set length. The tests follow a component from waking
 * through its frames to its destruction, and also cover exceptions, the fixed step count and the
 * object hierarchy.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "support/LogCapture.h"

namespace {

// Shared by the components below, so its order is the order of calls across objects. Tests clear
// it again to look at a single frame.
std::vector<std::string> calls;

class Recorder : public engine::Component {
public:
    explicit Recorder(std::string name) : _name(std::move(name)) {}
    bool ThrowInUpdate = false;

protected:
    void Awake() override { calls.push_back(_name + ".Awake"); }
    void OnEnable() override { calls.push_back(_name + ".OnEnable"); }
    // The coroutine starts here, and its first wait ends in the next frame, so the first frame
    // records no routine line.
    void Start() override {
        calls.push_back(_name + ".Start");
        StartCoroutine(Loop());
    }
    void FixedUpdate() override { calls.push_back(_name + ".FixedUpdate"); }
    void Update() override {
        calls.push_back(_name + ".Update");
        // Thrown after the call is recorded, so the list still shows that Update was entered.
        if (ThrowInUpdate) throw std::runtime_error("boom");
    }
    void LateUpdate() override { calls.push_back(_name + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(_name + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(_name + ".OnDestroy"); }

private:
    // Each turn records two lines that mark where the waits resume: after the Update pass, and
    // after LateUpdate at the end of the frame.
    engine::Routine Loop() {
        for (;;) {
            co_await engine::NextFrame{};
            calls.push_back(_name + ".Routine");
            co_await engine::WaitForEndOfFrame{};
            calls.push_back(_name + ".EndOfFrame");
        }
    }
    std::string _name;
};

class Lifecycle : public testing_support::EngineTest {
protected:
    // A frame of 0.02 s makes exactly one fixed step due, so each expected sequence holds at most
    // one FixedUpdate per component and Tick.
    Lifecycle() : EngineTest(0.02f) { calls.clear(); }
};

TEST_F(Lifecycle, FrameRunsPhasesInOrder) {
    auto& object = engine::CreateGameObject("A");
    object.AddComponent<Recorder>("a");
    // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the next Tick.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

    calls.clear();
    Tick(); // not started yet: no FixedUpdate before Start
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));

    calls.clear();
    Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.Routine", "a.LateUpdate",
                                               "a.EndOfFrame"}));
}

// Each pass visits only the types with a callback of their own for it: the overrides may be
// private, inherited from a middle class, or only some of the three, and creation order holds.
class OnlyUpdate : public engine::Component {
    void Update() override { calls.push_back("only.Update"); }
};
class Middle : public engine::Component {
protected:
    void LateUpdate() override { calls.push_back("middle.LateUpdate"); }
    void FixedUpdate() override { calls.push_back("middle.FixedUpdate"); }
};
class FromMiddle : public Middle {};
class Plain : public engine::Component {
    void Start() override { calls.push_back("plain.Start"); }
};

TEST_F(Lifecycle, EveryPassReachesTheTypesWithTheirOwnCallbackInCreationOrder) {
    auto& object = engine::CreateGameObject("A");
    object.AddComponent<Plain>();
    object.AddComponent<FromMiddle>();
    object.AddComponent<Recorder>("a");
    object.AddComponent<OnlyUpdate>();
    // This frame runs the Start calls. FixedUpdate is held back until then, so only the second
    // frame shows all the passes.
    Tick();
    calls.clear();
    Tick();
    // The lines are grouped by pass first and by creation order within a pass. Plain overrides
    // none of these callbacks and so leaves no line.
    EXPECT_EQ(calls, (std::vector<std::string>{"middle.FixedUpdate", "a.FixedUpdate", "a.Update", "only.Update",
                                               "a.Routine", "middle.LateUpdate", "a.LateUpdate", "a.EndOfFrame"}));
}

TEST_F(Lifecycle, DeactivationDisablesAndDestroyIsDeferredToTheEndOfTheFrame) {
    auto& parent = engine::CreateGameObject("Parent");
    auto& child = engine::CreateGameObject("Child", &parent);
    child.AddComponent<Recorder>("c");
    Tick();
    calls.clear();

    // Disabling the parent reaches the child's component at once. The Tick that follows adds
    // nothing, as an inactive object gets no Update.
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable"}));

    calls.clear();
    // Coming back gives OnEnable alone; Awake is not repeated.
    parent.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnEnable"}));

    // Handles turn false when their target is freed. The plain references to parent and child must
    // not be used after the Tick below.
    engine::Ref<engine::GameObject> handle = engine::MakeRef(&child);
    engine::Ref<Recorder> recorder = engine::MakeRef(*child.GetComponent<Recorder>());
    calls.clear();
    engine::Destroy(parent);
    EXPECT_TRUE(handle); // still there until the frame ends
    EXPECT_EQ(parent.GetComponentInChildren<Recorder>(), nullptr) << "pending objects are not found";
    Tick();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}))
        << "no Update for an object waiting to be destroyed";
}

TEST_F(Lifecycle, ComponentBuiltInsideABuildWakesWhenTheBuildEnds) {
    auto& registry = engineInstance->GetObjects();
    // While a build is open, new components stay asleep. EndBuild wakes them itself, with no Tick
    // needed.
    registry.BeginBuild();
    auto& object = engine::CreateGameObject("Built");
    object.AddComponent<Recorder>("b");
    EXPECT_TRUE(calls.empty());
    registry.EndBuild();
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Awake", "b.OnEnable"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivation) {
    auto& object = engine::CreateGameObject("Sleeper");
    // The object is inactive before the component is added, so even Awake waits. Activation brings
    // Awake and OnEnable, and the next Tick brings Start and the first Update.
    object.SetActive(false);
    object.AddComponent<Recorder>("s");
    Tick();
    EXPECT_TRUE(calls.empty());
    object.SetActive(true);
    Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.Start", "s.Update", "s.LateUpdate"}));
}

TEST_F(Lifecycle, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    testing_support::LogCapture log;
    // A is created first, so its Update throws before B has its turn; a recorded "b.Update" shows
    // that the pass went on.
    engine::CreateGameObject("A").AddComponent<Recorder>("a").ThrowInUpdate = true;
    engine::CreateGameObject("B").AddComponent<Recorder>("b");
    Tick();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Exception in Update of 'A': boom"));
    EXPECT_NE(std::find(calls.begin(), calls.end(), "b.Update"), calls.end());
}

TEST_F(Lifecycle, FixedStepsFollowScaledTimeWithACap) {
    struct Counter : engine::Component {
        int Steps = 0;
        void FixedUpdate() override { ++Steps; }
    };
    auto& counter = engine::CreateGameObject("C").AddComponent<Counter>();
    Tick(); // Start
    counter.Steps = 0;

    // At 0.02 s per step, a frame of 0.1 s makes 0.1 / 0.02 = 5 steps due.
    platform->SetFrameTime(0.1f);
    Tick();
    EXPECT_EQ(counter.Steps, 5);

    counter.Steps = 0;
    platform->SetFrameTime(0.3f); // 15 steps due, 8 run, the rest dropped
    Tick();
    EXPECT_EQ(counter.Steps, 8);
    platform->SetFrameTime(0.02f);
    counter.Steps = 0;
    // If the 7 steps left over had been carried along, this frame would run 8 again instead of its
    // own single step.
    Tick();
    EXPECT_EQ(counter.Steps, 1);

    counter.Steps = 0;
    // With the scale at zero no scaled time builds up, so ten frames make no step due.
    engine::Time::SetTimeScale(0.0f);
    Tick(10);
    EXPECT_EQ(counter.Steps, 0);
}

TEST_F(Lifecycle, ReparentingKeepsWorldPlacementAndLookupsFollowTheHierarchy) {
    auto& a = engine::CreateGameObject("A");
    a.GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    a.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    auto& b = engine::CreateGameObject("B");
    b.GetTransform().SetPosition({14.0f, 6.0f, 0.0f});
    // The parent sits at x = 10 with scale 2, so the kept world place (14, 6) becomes (14 - 10) /
    // 2 = 2 and 6 / 2 = 3 in local terms.
    b.SetParent(&a);
    EXPECT_FLOAT_EQ(b.GetTransform().LocalPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(b.GetTransform().LocalPosition().y, 3.0f);
    EXPECT_FLOAT_EQ(b.GetTransform().Position().x, 14.0f);
    EXPECT_EQ(a.FindChild("B"), &b);
    b.AddComponent<Recorder>("b");
    EXPECT_NE(a.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(engineInstance->GetObjects().FindObjectOfType<Recorder>(), b.GetComponent<Recorder>());
    // The component still exists, but the search by type passes over objects that are not active.
    a.SetActive(false);
    EXPECT_EQ(engineInstance->GetObjects().FindObjectOfType<Recorder>(), nullptr);
}

} // namespace
