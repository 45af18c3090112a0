/*
 * Steps input frame by frame: a test queues mouse, touch or key events on the fixture's platform,
 * Tick runs a frame, and the static Input queries then show that frame's state. What a query
 * answers depends on which events came before which Tick, so the calls cannot be reordered.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/input/Input.h"

namespace {

using engine::Input;
using engine::TouchPhase;

class InputFrames : public testing_support::EngineTest {};

TEST_F(InputFrames, MouseActsAsASingleTouchWithoutATouchScreen) {
    platform->PressMouse({100, 200});
    Tick();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).Position, glm::vec2(100, 200));

    platform->MoveMouse({110, 200});
    Tick();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Moved);

    platform->ReleaseMouse({110, 200});
    Tick();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
    // A frame without new events drops the ended touch, so Ended shows for a single frame.
    Tick();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputFrames, ATapWithinOneFrameStillBeginsThenEnds) {
    platform->SetTouchSupported(true);
    platform->BeginTouch(3, {5, 5});
    // Both events come before one Tick, so the end has to wait a frame or Began would be lost.
    platform->EndTouch(3, {5, 5});
    Tick();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
    Tick();
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
    Tick();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputFrames, MouseIsNoTouchOnATouchScreenAndTheBackKeyLastsOneFrame) {
    platform->SetTouchSupported(true);
    platform->PressMouse({1, 1});
    platform->PressBack();
    Tick();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::BackKeyDown());
    Tick();
    EXPECT_FALSE(Input::BackKeyDown());
}

} // namespace
