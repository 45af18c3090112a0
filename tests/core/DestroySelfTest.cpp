/*
 * Checks a component that, after a delay in real time, destroys or deactivates its own game object
 * depending on its mode. Each test builds an object through Make and advances frames with Tick, so
 * elapsed time is a count of fixed frames.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/DestroySelf.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

namespace {

// Quarter-second frames: the count passes 2 s in the 9th frame (2.25 s), not the 8th (2.0 s).
class DestroySelfTest : public testing_support::EngineTest {
protected:
    // 0.25 is exact in binary, so eight frames add up to exactly 2.0 with no rounding to blur the
    // boundary.
    DestroySelfTest() : EngineTest(0.25f) {}
    // The time scale is static and would otherwise stay at zero for later tests.
    ~DestroySelfTest() override { engine::Time::SetTimeScale(1.0f); }

    game::DestroySelf& Make(game::DestroySelf::ModeType mode) {
        engine::GameObject& object = engine::CreateGameObject("effect");
        auto& self = object.AddComponent<game::DestroySelf>();
        self.Mode = mode;
        return self;
    }
};

TEST_F(DestroySelfTest, DestroysAfterMoreThanTwoSecondsOfRealTimeAlsoAtTimeScaleZero) {
    engine::Time::SetTimeScale(0.0f);
    // The Ref reads as null once the object is freed, which a plain reference could not show.
    engine::Ref<engine::GameObject> object = engine::MakeRef(Make(game::DestroySelf::ModeType::Destroy).GetGameObject());
    Tick(8);
    ASSERT_TRUE(object.Get()) << "gone at exactly 2 s";
    Tick();
    EXPECT_FALSE(object.Get());
}

TEST_F(DestroySelfTest, DisableDeactivatesAndEachActivationStartsTheCountAgain) {
    game::DestroySelf& self = Make(game::DestroySelf::ModeType::Disable);
    engine::GameObject& object = self.GetGameObject();
    Tick(9);
    ASSERT_FALSE(object.ActiveSelf());
    // The count is cleared when it fires, so reactivation needs nine full frames again.
    EXPECT_FLOAT_EQ(self.Timer(), 0.0f);
    object.SetActive(true);
    Tick(8);
    EXPECT_TRUE(object.ActiveSelf());
    Tick();
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(DestroySelfTest, AnUnknownModeOnlyRestartsTheCount) {
    game::DestroySelf& self = Make(static_cast<game::DestroySelf::ModeType>(5));
    Tick(9);
    EXPECT_TRUE(self.GetGameObject().ActiveSelf());
    EXPECT_FALSE(self.GetGameObject().IsPendingDestroy());
    EXPECT_FLOAT_EQ(self.Timer(), 0.0f);
    Tick();
    EXPECT_FLOAT_EQ(self.Timer(), 0.25f);
}

} // namespace
