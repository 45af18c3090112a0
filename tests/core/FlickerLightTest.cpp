#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/FlickerLight.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/render/Light.h"
#include "engine/time/Time.h"

namespace {

class FlickerLightTest : public testing_support::EngineTest {
protected:
    FlickerLightTest() {
        engine::Random::Seed(7);
        // No physics steps of the engine's own: the test steps the light by hand.
        engine::Time::SetTimeScale(0.0f);
        engine::GameObject& object = engine::CreateGameObject("lamp");
        light = &object.AddComponent<engine::Light>();
        flicker = &object.AddComponent<game::FlickerLight>();
        Tick();
    }
    ~FlickerLightTest() override { engine::Time::SetTimeScale(1.0f); }

    engine::Light* light = nullptr;
    game::FlickerLight* flicker = nullptr;
};

// The light's own intensity 1 already is the first target, so the first move ends at once and
// a random target between the limits follows.
TEST_F(FlickerLightTest, FirstMoveToOneEndsAtOnceAndDrawsATargetInRange) {
    EXPECT_FLOAT_EQ(light->Intensity, 1.0f);
    EXPECT_FLOAT_EQ(flicker->LastIntensity(), 1.0f);
    EXPECT_GE(flicker->TargetIntensity(), 0.5f);
    EXPECT_LE(flicker->TargetIntensity(), 2.3f);
}

// 0.15 s at steps of 0.02 s: 14/15 of the way after 7 steps, the target in the 8th, and the next
// move starts there. Several moves in a row, each from where the last one arrived.
TEST_F(FlickerLightTest, ReachesEachTargetInTheEighthStepOfTwoHundredths) {
    for (int move = 0; move < 4; ++move) {
        const float from = flicker->LastIntensity();
        const float target = flicker->TargetIntensity();
        ASSERT_GT(std::abs(target - from), 0.001f);
        for (int step = 1; step <= 7; ++step) {
            flicker->Step(0.02f);
            ASSERT_FLOAT_EQ(flicker->TargetIntensity(), target) << "arrived early, step " << step;
        }
        EXPECT_NEAR(light->Intensity, from + (target - from) * 14.0f / 15.0f, 1e-5f);
        flicker->Step(0.02f);
        EXPECT_NEAR(light->Intensity, target, 1e-4f);
        EXPECT_FLOAT_EQ(flicker->LastIntensity(), light->Intensity);
        EXPECT_NE(flicker->TargetIntensity(), target) << "no new move after move " << move;
    }
}

} // namespace
