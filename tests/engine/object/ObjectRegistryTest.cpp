/*
 * Checks that destroying an object frees all that belongs to it, even when callbacks change the
 * hierarchy or add components during the destruction. Probes run functions supplied by the test
 * from their callbacks and note the calls in a shared list. Destroy only marks the object; the
 * Tick after it frees, and the component count then shows whether anything stayed behind.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"

namespace {

using engine::GameObject;

std::vector<std::string> calls;

// Runs what a test gives it from its callbacks.
class Probe : public engine::Component {
public:
    explicit Probe(std::string name) : _name(std::move(name)) {}
    // A probe with an empty function only records the call, so a test sets just the hooks it
    // needs.
    std::function<void(Probe&)> InDisable;
    std::function<void(Probe&)> InDestroy;
    std::function<void(Probe&)> InUpdate;

protected:
    void Update() override {
        if (InUpdate) InUpdate(*this);
    }
    void OnDisable() override {
        calls.push_back(_name + ".OnDisable");
        if (InDisable) InDisable(*this);
    }
    void OnDestroy() override {
        calls.push_back(_name + ".OnDestroy");
        if (InDestroy) InDestroy(*this);
    }

private:
    std::string _name;
};

class Freeing : public testing_support::EngineTest {
protected:
    Freeing() { calls.clear(); }
};

TEST_F(Freeing, AChildThatLeavesItsParentWhileItIsDisabledIsStillFreedWithIt) {
    GameObject& parent = engine::CreateGameObject("Parent");
    GameObject& leaver = engine::CreateGameObject("Leaver", &parent);
    GameObject& stayer = engine::CreateGameObject("Stayer", &parent);
    // The child detaches itself while its parent is being destroyed, so freeing cannot rely on the
    // child list as it stands afterwards.
    leaver.AddComponent<Probe>("leaver").InDisable = [](Probe& p) { p.GetGameObject().SetParent(nullptr); };
    stayer.AddComponent<Probe>("stayer");
    const auto leaverRef = engine::MakeRef(&leaver);
    const auto stayerRef = engine::MakeRef(&stayer);

    engine::Destroy(parent);
    Tick();
    EXPECT_FALSE(leaverRef);
    EXPECT_FALSE(stayerRef);
    // Both OnDisable calls come before the first OnDestroy, and the child that left is destroyed
    // last.
    EXPECT_EQ(calls, (std::vector<std::string>{"leaver.OnDisable", "stayer.OnDisable", "stayer.OnDestroy",
                                               "leaver.OnDestroy"}));
    EXPECT_EQ(engineInstance->GetObjects().ComponentCount(), 0u);
}

TEST_F(Freeing, CallbacksThatAddComponentsAndChildrenWhileFreeingAreFreedToo) {
    GameObject& object = engine::CreateGameObject("Object");
    auto& probe = object.AddComponent<Probe>("first");
    // Only this first probe gets hooks. The probes it adds have none, so the additions stop after
    // one round.
    probe.InDestroy = [](Probe& p) {
        // These components join the object while its own components are being destroyed, so the
        // list being freed grows during the work.
        for (int i = 0; i < 8; ++i) p.GetGameObject().AddComponent<Probe>("added");
        engine::CreateGameObject("Late", &p.GetGameObject()).AddComponent<Probe>("late");
    };
    probe.InDisable = [](Probe& p) { p.GetGameObject().AddComponent<Probe>("fromDisable"); };

    engine::Destroy(object);
    Tick();
    // The additions happened after Destroy was called, yet each must get its own OnDestroy; the
    // counts leave the order open.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "added.OnDestroy"), 8);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "late.OnDestroy"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "fromDisable.OnDestroy"), 1);
    EXPECT_EQ(engineInstance->GetObjects().ComponentCount(), 0u);
}

} // namespace
