/*
 * Steps tweens frame by frame and compares the animated value with one worked out by hand. Most
 * tests fade the Alpha of a plain component through FadeOut, then look at the value, the handle
 * and a completion counter; the others use the ready-made transform and canvas group tweens.
 * Progress comes from Tick, which moves time on by kFrame, and the time scale is shared state that
 * the fixture puts back.
 */
#include "engine/anim/Tween.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace {

using engine::Ease;
using engine::Tween;
using engine::TweenTime;

// Seconds per frame: a tween of 0.5 s is done on its fifth frame.
constexpr float kFrame = 0.1f;

// A value on a component, as an element's alpha would be.
class Faded : public engine::Component {
public:
    float Alpha = 1.0f;
};

class TweenTest : public testing_support::EngineTest {
protected:
    TweenTest() : EngineTest(kFrame) {
        object = &engine::CreateGameObject("Panel");
        faded = &object->AddComponent<Faded>();
    }
    // The time scale is static and would outlast the test, also when a failed check comes before
    // the line that restores it.
    ~TweenTest() override { engine::Time::SetTimeScale(1.0f); }

    // Fades from whatever the getter returns when the tween starts down to 0. The component passed
    // first is the owner: Kill finds the tween by it, and the tween ends when its object is
    // destroyed.
    engine::TweenHandle FadeOut(float duration) {
        return Tween::To(
            *faded, [this] { return faded->Alpha; }, [this](float a) { faded->Alpha = a; }, 0.0f, duration);
    }

    engine::GameObject* object = nullptr;
    Faded* faded = nullptr;
};

TEST(EaseTest, CurvesStartAtZeroAndEndAtOne) {
    for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad,
                   Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InBack, Ease::OutBack,
                   Ease::InOutBack, Ease::OutBounce, Ease::OutElastic}) {
        // The streamed number tells which curve of the loop failed.
        EXPECT_FLOAT_EQ(engine::Evaluate(e, 0.0f), 0.0f) << static_cast<int>(e);
        EXPECT_FLOAT_EQ(engine::Evaluate(e, 1.0f), 1.0f) << static_cast<int>(e);
    }
    // 1 - (1 - 0.5)² = 0.75.
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(engine::Evaluate(Ease::OutBack, 0.7f), 1.0f); // the overshoot of a window popping in
}

TEST_F(TweenTest, RunsOnScaledTimeFromTheNextFrameAndCompletesOnce) {
    int completed = 0;
    auto tween = FadeOut(0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    EXPECT_FLOAT_EQ(faded->Alpha, 1.0f); // nothing moves in the frame it was made
    Tick(1);
    // One frame is 0.1 of 0.5 s, a fifth of the way from 1 to 0.
    EXPECT_NEAR(faded->Alpha, 0.8f, 1e-5f);
    // Time scale 0 holds it.
    engine::Time::SetTimeScale(0.0f);
    Tick(3);
    EXPECT_NEAR(faded->Alpha, 0.8f, 1e-5f);
    engine::Time::SetTimeScale(1.0f);
    // With the frame before the hold this makes four, 0.4 of 0.5 s, so the tween is still active;
    // the next frame ends it.
    Tick(3);
    EXPECT_TRUE(tween.IsActive());
    Tick(1);
    EXPECT_FLOAT_EQ(faded->Alpha, 0.0f);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsActive());
    // Further frames after the end must not call the callback again.
    Tick(3);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, UnscaledTweenAnimatesWhilePaused) {
    engine::Time::SetTimeScale(0.0f);
    auto tween = FadeOut(0.2f).SetUpdate(TweenTime::Unscaled).SetEase(Ease::Linear);
    Tick(1);
    EXPECT_NEAR(faded->Alpha, 0.5f, 1e-5f);
    Tick(1);
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenItStarts) {
    // The delay takes two frames and the fade two more.
    FadeOut(0.2f).SetDelay(0.2f).SetEase(Ease::Linear);
    Tick(1);
    faded->Alpha = 0.6f; // changed during the delay: the tween starts from here
    Tick(1);
    EXPECT_NEAR(faded->Alpha, 0.6f, 1e-5f);
    Tick(1);
    // Halfway from 0.6 to 0; a start value read when the tween was made would give 0.5.
    EXPECT_NEAR(faded->Alpha, 0.3f, 1e-5f);
}

TEST_F(TweenTest, KillStopsOrCompletes) {
    int completed = 0;
    auto stopped = FadeOut(1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Tick(2);
    // A plain Kill leaves the value where it is, 1 - 2 * 0.1 = 0.8, and does not call the
    // completion callback.
    stopped.Kill();
    Tick(5);
    EXPECT_NEAR(faded->Alpha, 0.8f, 1e-5f);
    EXPECT_FALSE(stopped.IsActive());
    EXPECT_EQ(completed, 0);

    auto finished = FadeOut(1.0f).OnComplete([&] { ++completed; });
    // Returns how many tweens it ended: the one stopped above no longer counts. Completing happens
    // inside the call, so the end value and the callback are checked without a Tick.
    EXPECT_EQ(Tween::Kill(*faded, engine::KillMode::Complete), 1);
    EXPECT_FLOAT_EQ(faded->Alpha, 0.0f);
    EXPECT_TRUE(finished.IsComplete());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tween::Kill(*faded), 0);
}

TEST_F(TweenTest, DiesWithItsObject) {
    int completed = 0;
    auto tween = FadeOut(0.5f).OnComplete([&] { ++completed; });
    // Lets the tween get under way, so that it is a running one that loses its object.
    Tick(1);
    engine::Destroy(*object);
    Tick(10);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsComplete());
    EXPECT_EQ(completed, 0);
    tween.Kill(engine::KillMode::Complete); // the object is gone: nothing to write
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, ScaleAndMoveTransforms) {
    engine::Transform& t = object->GetTransform();
    // Two tweens on one transform run side by side, since they write different properties; after
    // half the time the scale is 1.5 and x is 5.
    Tween::Scale(t, 2.0f, 0.2f).SetEase(Ease::Linear);
    Tween::MoveLocal(t, {10, 0, 0}, 0.2f).SetEase(Ease::Linear);
    Tick(1);
    EXPECT_NEAR(t.LocalScale().x, 1.5f, 1e-5f);
    EXPECT_NEAR(t.LocalPosition().x, 5.0f, 1e-5f);
    Tick(1);
    // Compared exactly: a finished tween must land on its target, not merely near it.
    EXPECT_EQ(t.LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(t.LocalPosition(), glm::vec3(10, 0, 0));
}

TEST_F(TweenTest, InactiveObjectStartsNothing) {
    object->SetActive(false);
    auto tween = FadeOut(0.1f);
    EXPECT_FALSE(tween.IsActive());
    object->SetActive(true);
    // Longer than the tween would have taken: activating the object afterwards does not bring it
    // to life.
    Tick(3);
    EXPECT_FLOAT_EQ(faded->Alpha, 1.0f);
}

} // namespace

#include "engine/gui/CanvasGroup.h"

namespace {

TEST_F(TweenTest, FadesACanvasGroupOnItsDefaultCurve) {
    auto& group = object->AddComponent<engine::CanvasGroup>();
    Tween::Fade(group, 0.0f, 0.2f);
    Tick(1);
    // The expected value is computed from DEFAULT_EASE, so the test holds whichever curve is the
    // default.
    EXPECT_NEAR(group.Alpha, 1.0f - engine::Evaluate(Tween::DEFAULT_EASE, 0.5f), 1e-5f);
    Tick(1);
    EXPECT_FLOAT_EQ(group.Alpha, 0.0f);
}

} // namespace
