#include "engine/anim/Animator.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationTarget.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using engine::ClipWrap;

// The frame time of the fixture is a quarter second, so times in the tests are exact.
constexpr float kFrame = 0.25f;

class Recorder : public engine::Component, public engine::AnimationEventReceiver, public engine::AnimationTarget {
public:
    void OnAnimationEventCall(std::string_view functionName, const std::string& text) override {
        Calls.push_back(std::string(functionName) + ":" + text);
    }
    float AnimatedAlpha() const override { return Alpha; }
    void SetAnimatedAlpha(float alpha) override { Alpha = alpha; }
    void SetAnimatedSprite(const std::string& key) override { Sprite = key; }

    std::vector<std::string> Calls;
    float Alpha = 1.0f;
    std::string Sprite;
};

// An animal's poses: "Hold" loops (1 s), "Drop" plays once (0.5 s), "Stand_Center" restarts on
// its trigger from any state; a "Walking" bool leads from "Hold" to "Walk".
std::shared_ptr<AnimatorController> AnimalController() {
    auto hold = std::make_shared<AnimationClip>("Hold", 1.0f, ClipWrap::Loop);
    hold->Position({{0.0f, {0, 0, 0}}, {1.0f, {0, 4, 0}}});
    hold->Event(0.5f, "OnAnimationEvent", "hold-half");
    auto drop = std::make_shared<AnimationClip>("Drop", 0.5f);
    drop->Scale({{0.0f, {1, 1, 1}}, {0.5f, {2, 2, 2}}});
    drop->Alpha({{0.0f, 1.0f}, {0.5f, 0.0f}}, "Face");
    drop->Sprite({{0.0f, "art/a.svg"}, {0.25f, "art/b.svg"}}, "Face");
    auto stand = std::make_shared<AnimationClip>("Stand_Center", 1.0f);
    stand->Rotation({{0.0f, {0, 0, 0}}, {1.0f, {0, 0, 90}}});

    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Drop").AddTrigger("Stand_Center").AddBool("Walking");
    c->AddState("Hold", hold).AddState("Drop", drop).AddState("Stand_Center", stand).AddState("Walk", nullptr);
    c->AddTransition("Hold", "Drop").WhenTrigger("Drop");
    c->AddAnyStateTransition("Stand_Center").WhenTrigger("Stand_Center");
    c->AddTransition("Hold", "Walk").WhenBool("Walking", true);
    c->AddTransition("Drop", "Hold").AfterExitTime(1.0f);
    return c;
}

class AnimatorTest : public testing_support::EngineTest {
protected:
    AnimatorTest() : EngineTest(kFrame) {
        root = &engine::CreateGameObject("Animal");
        face = &engine::CreateGameObject("Face", root);
        recorder = &root->AddComponent<Recorder>();
        faceTarget = &face->AddComponent<Recorder>();
        animator = &root->AddComponent<Animator>();
        animator->SetController(AnimalController());
    }

    engine::AnimatorStateInfo Info() const { return animator->GetCurrentAnimatorStateInfo(0); }

    engine::GameObject* root = nullptr;
    engine::GameObject* face = nullptr;
    Recorder* recorder = nullptr;
    Recorder* faceTarget = nullptr;
    Animator* animator = nullptr;
};

TEST(AnimatorHash, SameNameSameIdentifier) {
    static const int Drop = Animator::StringToHash("Drop");
    EXPECT_EQ(Drop, Animator::StringToHash(std::string("Dr") + "op"));
    EXPECT_NE(Animator::StringToHash("Stand_Left"), Animator::StringToHash("Stand_Right"));
}

TEST_F(AnimatorTest, NormalisedTimeGrowsPastOneOnALoopingClip) {
    EXPECT_TRUE(Info().IsName("Hold"));
    EXPECT_FLOAT_EQ(Info().NormalizedTime, 0.0f);
    Tick(6); // 1.5 s
    EXPECT_TRUE(Info().Loop);
    EXPECT_FLOAT_EQ(Info().NormalizedTime, 1.5f);
    // The pose wraps: half-way through the second play.
    EXPECT_FLOAT_EQ(root->GetTransform().LocalPosition().y, 2.0f);
    // The event at 0.5 s fired on both plays it passed.
    EXPECT_EQ(recorder->Calls, (std::vector<std::string>{"OnAnimationEvent:hold-half", "OnAnimationEvent:hold-half"}));
}

TEST_F(AnimatorTest, TriggerTakesEffectAtTheNextUpdateAndIsUsedUp) {
    static const int Drop = Animator::StringToHash("Drop");
    Tick(1);
    animator->SetTrigger(Drop);
    EXPECT_TRUE(Info().IsName("Hold")); // not before the machine updates
    Tick(1);
    EXPECT_TRUE(Info().IsName("Drop"));
    EXPECT_FLOAT_EQ(Info().NormalizedTime, 0.0f);
    EXPECT_FALSE(animator->IsTriggerSet(Drop));
    // The clip's tracks reach the child through its path, and the element through its target.
    EXPECT_FLOAT_EQ(faceTarget->Alpha, 1.0f);
    EXPECT_EQ(faceTarget->Sprite, "art/a.svg");
    Tick(1);
    EXPECT_FLOAT_EQ(Info().NormalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(faceTarget->Alpha, 0.5f);
    EXPECT_EQ(faceTarget->Sprite, "art/b.svg");
    EXPECT_FLOAT_EQ(root->GetTransform().LocalScale().x, 1.5f);
    // Played once, then back to "Hold" on its exit time.
    Tick(1);
    EXPECT_TRUE(Info().IsName("Hold"));
}

TEST_F(AnimatorTest, AnyStateTriggerRestartsTheCurrentState) {
    animator->SetTrigger("Stand_Center");
    Tick(1);
    Tick(2);
    ASSERT_TRUE(Info().IsName("Stand_Center"));
    EXPECT_FLOAT_EQ(Info().NormalizedTime, 0.5f);
    animator->SetTrigger("Stand_Center");
    Tick(1);
    EXPECT_TRUE(Info().IsName("Stand_Center"));
    EXPECT_FLOAT_EQ(Info().NormalizedTime, 0.0f);
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(root->GetTransform().LocalRotation()).z), 0.0f, 1e-3f);
    // A clip played once keeps counting past its end and holds its last pose.
    Tick(8);
    EXPECT_FLOAT_EQ(Info().NormalizedTime, 2.0f);
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(root->GetTransform().LocalRotation()).z), 90.0f, 1e-3f);
}

TEST_F(AnimatorTest, UnusedTriggerWaitsAndUnknownParametersAreIgnored) {
    animator->SetBool("Walking", true);
    Tick(1);
    ASSERT_TRUE(Info().IsName("Walk"));
    // No transition out of "Walk" uses "Drop": the trigger stays set until reset.
    animator->SetTrigger("Drop");
    Tick(2);
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("Drop")));
    animator->ResetTrigger("Drop");
    EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToHash("Drop")));
    animator->SetTrigger("NoSuchTrigger");
    animator->SetBool("Drop", true); // a trigger is not a bool
    EXPECT_FALSE(animator->GetBool("Drop"));
    EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToHash("NoSuchTrigger")));
}

TEST_F(AnimatorTest, ScaledTimeStopsAtZeroUnscaledModeGoesOn) {
    engine::Time::SetTimeScale(0.0f);
    Tick(2);
    EXPECT_FLOAT_EQ(Info().NormalizedTime, 0.0f);
    animator->UpdateMode = engine::AnimatorUpdateMode::UnscaledTime;
    Tick(2);
    EXPECT_FLOAT_EQ(Info().NormalizedTime, 0.5f);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(AnimatorTest, InactiveAnimatorDoesNotAdvance) {
    root->SetActive(false);
    Tick(4);
    root->SetActive(true);
    EXPECT_FLOAT_EQ(Info().NormalizedTime, 0.0f);
    Tick(1);
    EXPECT_FLOAT_EQ(Info().NormalizedTime, 0.25f);
}

TEST(AnimatorControllerTest, UnknownNamesInTransitionsThrow) {
    AnimatorController c;
    c.AddState("A", nullptr).AddBool("B");
    EXPECT_THROW(c.AddTransition("A", "Missing"), std::invalid_argument);
    EXPECT_THROW(c.AddAnyStateTransition("A").WhenTrigger("B"), std::invalid_argument);
}

} // namespace

#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Image.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// The toolkit's own elements answer the alpha and sprite tracks without knowing the animator.
TEST_F(AnimatorTest, TracksReachTheToolkitsElements) {
    auto& group = root->AddComponent<engine::CanvasGroup>();
    auto& sprite = face->AddComponent<engine::SpriteRenderer>();
    auto clip = std::make_shared<AnimationClip>("Blink", 1.0f);
    clip->Alpha({{0.0f, 0.0f}, {1.0f, 1.0f}});
    clip->Alpha({{0.0f, 1.0f}, {1.0f, 0.5f}}, "Face");
    clip->Sprite({{0.0f, "art/animals/cat_hold.svg"}, {0.75f, "art/animals/cat_drop.svg"}}, "Face");
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Blink", clip);
    animator->SetController(c);
    Tick(1);
    EXPECT_FLOAT_EQ(group.Alpha, 0.25f);
    EXPECT_FLOAT_EQ(sprite.SpriteColor.A, 0.875f);
    ASSERT_TRUE(sprite.GetSprite());
    const auto first = sprite.GetSprite();
    Tick(1);
    EXPECT_EQ(sprite.GetSprite(), first) << "an unchanged key loads nothing";
    Tick(1);
    ASSERT_TRUE(sprite.GetSprite());
    EXPECT_NE(sprite.GetSprite(), first);
    EXPECT_NE(sprite.GetSprite()->Name().find("cat_drop"), std::string::npos);
}

} // namespace

namespace {

// An event at the very start of a clip fires when the state is entered by a trigger, and again
// each time the trigger restarts it; Play jumps at once.
TEST_F(AnimatorTest, StartEventsFireOnEveryEntry) {
    auto pop = std::make_shared<AnimationClip>("Toast", 1.0f);
    pop->Event(0.0f, "OnAnimationEvent", "shown").Event(1.0f, "OnAnimationEvent", "ended");
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Toast").AddState("Idle", nullptr).AddState("Toast", pop);
    c->AddAnyStateTransition("Toast").WhenTrigger("Toast");
    animator->SetController(c);
    animator->SetTrigger("Toast");
    Tick(1);
    EXPECT_TRUE(recorder->Calls.empty()) << "entered at time 0; its events come with its first update";
    Tick(4);
    EXPECT_EQ(recorder->Calls, (std::vector<std::string>{"OnAnimationEvent:shown", "OnAnimationEvent:ended"}));
    EXPECT_GE(Info().NormalizedTime, 1.0f);
    recorder->Calls.clear();
    animator->Play("Idle");
    EXPECT_TRUE(Info().IsName("Idle"));
    animator->SetTrigger("Toast");
    Tick(2);
    EXPECT_EQ(recorder->Calls, (std::vector<std::string>{"OnAnimationEvent:shown"}));
}

} // namespace
