/*
 * Runs whole engines on a headless platform and checks what holds at their edges. The Boundaries
 * tests drive frames through the fixture's Tick and look at counters and captured log entries, to
 * show that an exception from game code ends neither the frame nor the work after it. The
 * RunServices tests need no fixture: they build engines or a bare service container in an inner
 * scope, let that scope end, and then look at what is left. Their checks after the closing brace
 * therefore depend on the destructors having run.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/Singleton.h"
#include "engine/anim/Tween.h"
#include "engine/gamedata/GameDataStore.h"
#include "engine/gui/EventSystem.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Resources.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Painter.h"
#include "services/ServiceSettings.h"
#include "support/LogCapture.h"

namespace {

struct Pauser : engine::Component {
    // Set after the component is added, so one type serves as both the thrower and the
    // well-behaved neighbour.
    bool ThrowOnPause = false;
    int Pauses = 0;
    void OnApplicationPause(bool paused) override {
        // The callback is told of resuming too; counting just the pauses keeps the expected number
        // at 1.
        if (!paused) return;
        // Counted before the throw, so a pause that ends in an exception still shows that the
        // callback was reached.
        ++Pauses;
        if (ThrowOnPause) throw 3; // not a std::exception
    }
};

class Boundaries : public testing_support::EngineTest {};

TEST_F(Boundaries, WhatGameCodeThrowsFromPauseStaysInsideTheFrame) {
    // The thrower is made first so that the second object can show whether delivery goes on after
    // a failure.
    auto& first = engine::CreateGameObject("First").AddComponent<Pauser>();
    auto& second = engine::CreateGameObject("Second").AddComponent<Pauser>();
    first.ThrowOnPause = true;

    testing_support::LogCapture log;
    engine::InputEvent pause;
    pause.Type = engine::InputEventType::ApplicationPause;
    // Queue just stores the event; the callbacks run inside Tick, which is why the no-throw check
    // wraps Tick.
    platform->Queue(pause);
    EXPECT_NO_THROW(Tick());
    EXPECT_EQ(first.Pauses, 1);
    EXPECT_EQ(second.Pauses, 1) << "the one after the thrower still hears it";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "OnApplicationPause of 'First' failed"));
    // Exactly one error: the failure is logged once, and the second object's pause adds none.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(Boundaries, ARenderPassThatThrowsIsLoggedAndTheNextPassStillDraws) {
    platform->UseRecordingPainter();
    int later = 0;
    // Registered before the counting pass, so the counter rises if the frame carries on past the
    // throw.
    engineInstance->AddRenderPass([](engine::Painter&) { throw 1; });
    engineInstance->AddRenderPass([&](engine::Painter&) { ++later; });
    testing_support::LogCapture log;
    EXPECT_NO_THROW(Tick(2));
    EXPECT_EQ(later, 2);
    // Two frames with one throw each give 2 errors, so a failing pass stays registered and is
    // called again in the next frame.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

// Adds nothing of its own: it shows that a class derived from EventSystem is also picked up as the
// current one.
struct Dispatched : engine::EventSystem {};

TEST_F(Boundaries, ThePointerDispatcherServesTheCurrentEventSystemOnceAFrame) {
    Tick();
    EXPECT_EQ(engineInstance->Pointers().DispatchCount(), 0) << "no event system: nothing to serve";
    engine::CreateGameObject("EventSystem").AddComponent<Dispatched>();
    Tick(3);
    // The frame before the event system existed added nothing, so three frames give exactly 3.
    EXPECT_EQ(engineInstance->Pointers().DispatchCount(), 3);
}

struct GameSingleton : game::Singleton<GameSingleton> {};

// Each service is probed by what a test could leave behind: the next engine starts clean.
TEST(RunServices, ANewEngineStartsACleanRun) {
    // Declared outside the inner scope because both engines run on it, one after the other; it has
    // to outlive them.
    engine::HeadlessPlatform platform(1.0f / 60.0f);
    {
        engine::Engine engine(platform);
        engine::SceneManager::RegisterScene("Left", [](engine::Scene&) {});
        // Differs from the 4 expected of the next engine, so a value carried over would show.
        engine::SceneManager::SetLoadFrames(9);
        engine::Resources::RegisterTemplate("Prefabs/Test/Left", [](engine::GameObject&) {});
        engine::Tween::Init();
        auto& singleton = engine::CreateGameObject("Singleton").AddComponent<GameSingleton>();
        // The assertions in this scope make sure the state was really set; without them the checks
        // on the second engine could pass with nothing to clear away.
        ASSERT_EQ(GameSingleton::Instance(), &singleton);
        ASSERT_TRUE(engine::GameDataStore::OpenFromText(R"({"op_Left": {"_gdeSchema": "ObjectPool"}})"));
        engine::GameDataStore::WriteOverride("op_Left", "pre_load_count", engine::GameDataValue(engine::GameDataJson(3)));
        game::ServiceSettings::Set({"app", "unit", "board"});
        ASSERT_EQ(game::ServiceSettings::Current().LeaderboardId, "board");
    }
    // Made after the first engine's scope has closed, so the two never exist side by side.
    engine::Engine engine(platform);
    EXPECT_FALSE(engine::SceneManager::HasScene("Left"));
    EXPECT_EQ(engine::SceneManager::LoadFrames(), 4);
    EXPECT_EQ(engine::Resources::Load("Prefabs/Test/Left"), nullptr);
    EXPECT_FALSE(engine::Tween::IsInitialized());
    EXPECT_EQ(engine::GameDataStore::FindOverrides("op_Left"), nullptr);
    EXPECT_TRUE(engine::GameDataStore::SchemaKeys("ObjectPool").empty());
    EXPECT_EQ(game::ServiceSettings::Current().LeaderboardId, "best_height") << "read anew from the resource";
    // The instance went with its engine's objects: a look-up finds only what lives now.
    EXPECT_EQ(GameSingleton::Instance(), nullptr);
    auto& next = engine::CreateGameObject("Singleton").AddComponent<GameSingleton>();
    // A new component can take the place again: the first one does not block it as a duplicate
    // would.
    EXPECT_EQ(GameSingleton::Instance(), &next);
}

// The services are freed last made first, each while those made before it still stand.
TEST(RunServices, FreesInReverseOrderOfMaking) {
    // Declared before the container, and so destroyed after it: the probes write into this list
    // from their destructors.
    std::vector<std::string> freed;
    // Writes its name down when it dies. The destructor follows Freed without a check, so every
    // probe needs a list before its end.
    struct Probe {
        std::vector<std::string>* Freed;
        std::string Name;
        ~Probe() { Freed->push_back(Name); }
    };
    // Three separate types, because the container finds a service by its type.
    struct First : Probe {};
    struct Second : Probe {};
    struct Third : Probe {};
    {
        engine::RunServices services;
        services.Make<First>(First{{&freed, "first"}});
        services.Make<Second>(Second{{&freed, "second"}});
        EXPECT_EQ(&services.Get<First>(), services.Find<First>()) << "made once";
        // Third was not passed to Make: the first Get creates it, which makes it the last one
        // made, and the second Get returns the same object. Its list must be set before the scope
        // ends, since its destructor uses it.
        services.Get<Third>().Freed = &freed;
        services.Get<Third>().Name = "third";
        freed.clear(); // the moved-from probes of the calls above
    }
    EXPECT_EQ(freed, (std::vector<std::string>{"third", "second", "first"}));
}

} // namespace
