/*
 * Checks that the loading panel fades out and hides when a Complete event reaches it through the
 * event bus, and on no other state. The fixture builds the bus, the panel and its canvas group by
 * hand; Send queues an event, and ticking delivers it and runs the fade.
 */
#include "ui/GuiInitialLoading.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/EventManager.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/RectTransform.h"
#include "engine/object/GameObject.h"

namespace {

using game::CommonState;

// Twenty frames make a second, so the half-second fade lasts about ten.
constexpr float kFrame = 0.05f;

class GuiInitialLoadingTest : public testing_support::EngineTest {
protected:
    GuiInitialLoadingTest() : EngineTest(kFrame) {
        // The bus has to exist before the loading component, which registers with it.
        engine::CreateGameObject("Bus").AddComponent<game::EventManager>();
        engine::GameObject& canvas = engine::CreateUIObject("LoadingCanvas", nullptr);
        loading = &canvas.AddComponent<game::GuiInitialLoading>();
        panel = &engine::CreateUIObject("Panel", &canvas);
        group = &panel->AddComponent<engine::CanvasGroup>();
        loading->SetPanel(panel);
        loading->SetCanvasGroupPanel(group);
        Tick(1); // the panel registers with the bus before its first frame
    }

    // Takes an event from the bus, fills in its state and queues it. Nothing happens until the
    // next tick.
    void Send(CommonState state) {
        game::EventManager* bus = game::EventManager::Instance();
        auto* e = bus->GetEvent<game::EvntInitialLoading>();
        ASSERT_NE(e, nullptr);
        e->State = state;
        bus->QueueEvent(*e);
    }

    game::GuiInitialLoading* loading = nullptr;
    engine::GameObject* panel = nullptr;
    engine::CanvasGroup* group = nullptr;
};

TEST_F(GuiInitialLoadingTest, OnlyCompleteFadesThePanelOutAndHidesIt) {
    for (CommonState s : {CommonState::Start, CommonState::OnComplete1, CommonState::OnComplete2}) Send(s);
    Tick(20);
    EXPECT_FLOAT_EQ(group->Alpha, 1.0f);
    EXPECT_TRUE(panel->ActiveSelf());

    Send(CommonState::Complete);
    // 0.25 seconds in, the fade is about halfway; eight more frames make 0.65, past its end.
    Tick(5);
    EXPECT_LT(group->Alpha, 1.0f);
    EXPECT_GT(group->Alpha, 0.0f);
    EXPECT_TRUE(panel->ActiveSelf()) << "fading";
    Tick(8);
    EXPECT_FALSE(panel->ActiveSelf()) << "hidden half a second after Complete";
    EXPECT_LT(group->Alpha, 0.1f);
}

TEST_F(GuiInitialLoadingTest, CompleteTwiceEndsHiddenAllTheSame) {
    Send(CommonState::Complete);
    Tick(4);
    // Arrives 0.2 seconds into the first fade, while that is still running.
    Send(CommonState::Complete);
    Tick(20);
    EXPECT_FALSE(panel->ActiveSelf());
}

// The group and the panel are each optional: one carries the fade, the other is what gets hidden.
TEST_F(GuiInitialLoadingTest, WithoutAGroupItStillHidesWithoutAPanelItOnlyFades) {
    loading->SetCanvasGroupPanel(nullptr);
    Send(CommonState::Complete);
    Tick(13);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha, 1.0f);

    panel->SetActive(true);
    loading->SetCanvasGroupPanel(group);
    loading->SetPanel(nullptr);
    Send(CommonState::Complete);
    Tick(20);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha, 0.0f);
}

TEST_F(GuiInitialLoadingTest, ADestroyedPanelHearsNothing) {
    engine::Destroy(loading->GetGameObject());
    // Gives the destruction a frame to take effect and remove the listener.
    Tick(1);
    game::EventManager* bus = game::EventManager::Instance();
    auto* e = bus->GetEvent<game::EvntInitialLoading>();
    e->State = CommonState::Complete;
    // Its listener went with it, so nobody listens any more and the event is refused.
    EXPECT_FALSE(bus->QueueEvent(*e));
    // A refused event is released at once, so it can be handed out again.
    EXPECT_FALSE(e->Occupied);
    Tick(20);
}

} // namespace
