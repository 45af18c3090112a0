#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/AnimationEventListener.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/object/GameObject.h"

namespace {

using AnimationEventListenerTest = testing_support::EngineTest;

TEST_F(AnimationEventListenerTest, ClipEventsNamingItReachTheSceneCallbackWithTheirText) {
    auto clip = std::make_shared<engine::AnimationClip>("pop", 1.0f);
    clip->Event(0.1f, "OnAnimationEvent", "burst").Event(0.2f, "SomethingElse", "ignored");
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Pop", clip);
    engine::GameObject& object = engine::CreateGameObject("effect");
    auto& animator = object.AddComponent<engine::Animator>();
    animator.SetController(controller);
    auto& listener = object.AddComponent<game::AnimationEventListener>();
    std::vector<std::string> heard;
    game::AnimationEventListener::AnimationEvent callback;
    callback.AddListener([&](const std::string& name) { heard.push_back("first " + name); });
    callback.AddListener([&](const std::string& name) { heard.push_back("second " + name); });
    listener.SetCallback(std::move(callback));
    animator.Step(0.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"first burst", "second burst"}));
}

TEST_F(AnimationEventListenerTest, WithoutACallbackAnEventDoesNothing) {
    engine::GameObject& object = engine::CreateGameObject("effect");
    auto& listener = object.AddComponent<game::AnimationEventListener>();
    EXPECT_NO_THROW(listener.OnAnimationEvent("burst"));
}

} // namespace
