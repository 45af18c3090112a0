/*
 * Runs small interface pieces (toasts, the modal dialogue, a scrolling panel, a press-and-hold
 * button and the safe-area anchor) in a test engine and checks what a player would see. Each
 * fixture builds the objects by hand, hands their references to the component through its setters,
 * and then drives it with messages, button clicks or screen sizes. Time moves through Tick, so
 * timings are counted in frames and events or input may need a Tick before their result shows.
 * Actions write into lists or counters held by the fixture or test, which is how order and number
 * of calls are checked.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/gui/EventTrigger.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/ScrollRect.h"
#include "engine/platform/Screen.h"
#include "ui/GuiCommonIndicator.h"
#include "ui/GuiCommonToast.h"
#include "ui/GuiManager.h"
#include "ui/GuiModalDialogue.h"
#include "ui/MaterialPanelScroll.h"
#include "ui/PanelCommon.h"
#include "ui/RepeatButton.h"
#include "ui/SafeArea.h"

namespace {

using Strings = std::vector<std::string>;

// ---- Toasts ----

// A toast whose one play lasts 0.5 s: 30 frames at 60 frames a second.
class Toasts : public testing_support::EngineTest {
protected:
    Toasts() {
        auto& root = engine::CreateGameObject("Gui");
        gui = &root.AddComponent<game::GuiManager>();
        toastObject = &engine::CreateUIObject("Toast", &root);
        animator = &toastObject->AddComponent<engine::Animator>();
        auto clip = std::make_shared<engine::AnimationClip>("Toast", 0.5f);
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddTrigger("Toast");
        // This state has no clip, so it gives the animator somewhere to be that plays nothing.
        controller->AddState("Hidden", nullptr);
        controller->AddState("Toast", clip);
        // The transition is not tied to Hidden, so the trigger does not depend on which state the
        // animator is in when a message arrives.
        controller->AddAnyStateTransition("Toast").WhenTrigger("Toast");
        animator->SetController(controller);
        toast = &toastObject->AddComponent<game::GuiCommonToast>();
        titleArea = &engine::CreateUIObject("TitleArea", toastObject);
        title = &ui_test::AddText(*titleArea, "Title");
        message = &ui_test::AddText(*toastObject, "Message");
        imagePlus = &engine::CreateUIObject("ImagePlus", toastObject);
        messageWithImage = &ui_test::AddText(*imagePlus, "Message");
        toast->SetGameObjectTitleArea(titleArea);
        toast->SetTextTitle(title);
        toast->SetTextMessage(message);
        toast->SetAnimatorToast(animator);
        toast->SetGameObjectImagePlus(imagePlus);
        toast->SetTextMessageWithImage(messageWithImage);
        // Switched off only after the wiring, so a test that finds the object active knows that a
        // message woke it.
        toastObject->SetActive(false);
        gui->SetCommonToast(toast);
    }

    // Frames until the toast shows a message other than `current`, or hides.
    int FramesUntilChangeFrom(const std::string& current) {
        // The limit keeps a toast that never changes from hanging the test: after 199 frames the
        // result is -1, which fails a lower bound such as 30.
        for (int frames = 1; frames < 200; ++frames) {
            Tick();
            // Only the plain message label is compared. A message shown with the image uses the
            // other label and would not count as a change here.
            if (!toastObject->ActiveSelf() || message->GetText() != current) return frames;
        }
        return -1;
    }

    // Filled by the constructor and not owned by the fixture, which never deletes them.
    game::GuiManager* gui = nullptr;
    engine::GameObject* toastObject = nullptr;
    engine::Animator* animator = nullptr;
    game::GuiCommonToast* toast = nullptr;
    engine::GameObject* titleArea = nullptr;
    engine::Text* title = nullptr;
    engine::Text* message = nullptr;
    engine::GameObject* imagePlus = nullptr;
    engine::Text* messageWithImage = nullptr;
};

// Both messages arrive before any Tick, so the first is shown inside the call itself and the
// second has to wait.
TEST_F(Toasts, ToastsShowOneAtATimeInArrivalOrderAndTheLastOneHidesTheToast) {
    gui->ShowGameMessage({"Hello", "first", false});
    gui->ShowGameMessage({"", "second", false});
    EXPECT_TRUE(toastObject->ActiveSelf());
    EXPECT_EQ(message->GetText(), "first");
    EXPECT_EQ(title->GetText(), "Hello");
    EXPECT_TRUE(titleArea->ActiveSelf());
    // The message on screen is no longer counted as queued: two were sent, one is showing, one is
    // left.
    EXPECT_EQ(toast->QueuedCount(), 1u);

    // One play of the toast's animation: 0.5 s.
    const int first = FramesUntilChangeFrom("first");
    // 0.5 s at 60 frames a second is 30 frames; the upper bound leaves two more for noticing the
    // end and changing the message. A result of -1 fails here too.
    EXPECT_GE(first, 30);
    EXPECT_LE(first, 32);
    EXPECT_EQ(message->GetText(), "second");
    EXPECT_FALSE(titleArea->ActiveSelf()) << "no title hides the title area";

    // The count is not needed: if the toast never hid, the next check would fail.
    FramesUntilChangeFrom("second");
    EXPECT_FALSE(toastObject->ActiveSelf());
    EXPECT_FALSE(toast->IsShowingToast());

    // Idle again: the next message wakes the toast and shows at once.
    gui->ShowGameMessage({"", "third", true});
    EXPECT_TRUE(toastObject->ActiveSelf());
    EXPECT_EQ(messageWithImage->GetText(), "third");
    EXPECT_TRUE(imagePlus->ActiveSelf());
    // The plain label's own object is off, so the two message layouts are not shown together.
    EXPECT_FALSE(message->GetGameObject().ActiveSelf());
}

// Both messages have an empty title, so it is the missing label itself, not a title that needs it,
// that makes the toast drop them.
TEST_F(Toasts, AToastMissingADisplayReferenceDropsItsMessagesAndHides) {
    toast->SetTextTitle(nullptr);
    gui->ShowGameMessage({"", "lost 1", false});
    gui->ShowGameMessage({"", "lost 2", false});
    EXPECT_FALSE(toast->IsShowingToast());
    Tick(3);
    EXPECT_EQ(toast->QueuedCount(), 0u);
    EXPECT_FALSE(toastObject->ActiveSelf());
    // The label was created with empty text, so this shows that neither dropped message was
    // written to it.
    EXPECT_EQ(message->GetText(), "");
}

TEST_F(Toasts, WithoutAToastOrIndicatorTheManagerDoesNothing) {
    gui->SetCommonToast(nullptr);
    gui->ShowGameMessage({"", "nobody", false});
    EXPECT_FALSE(toastObject->ActiveSelf());
    EXPECT_FALSE(gui->IsShowNetworkLoading());
    // There is no indicator yet; the call only has to return without failing.
    gui->ShowNetworkLoading(true);

    // The same manager works as soon as an indicator is set, so the earlier calls left nothing
    // behind that blocks it.
    auto& indicator = engine::CreateGameObject("Indicator").AddComponent<game::GuiCommonIndicator>();
    gui->SetCommonIndicator(&indicator);
    gui->ShowNetworkLoading(true);
    EXPECT_TRUE(gui->IsShowNetworkLoading());
    gui->ShowNetworkLoading(false);
    EXPECT_FALSE(gui->IsShowNetworkLoading());
}

// ---- Modal dialogue ----

class Dialogues : public testing_support::EngineTest {
protected:
    Dialogues() {
        // The bus is made before the Tick at the end of the constructor, so it is there when the
        // dialogue begins to listen. Tests reach it through EventManager::Instance().
        engine::CreateGameObject("Bus").AddComponent<game::EventManager>();
        auto& root = engine::CreateGameObject("Dialogue");
        // The component sits on the root, outside the panel it shows and hides, so switching the
        // panel off does not switch off the dialogue itself.
        dialogue = &root.AddComponent<game::GuiModalDialogue>();
        panel = &engine::CreateUIObject("Layer", &root);
        box = &engine::CreateUIObject("Box", panel);
        yesNo = &engine::CreateUIObject("YesNo", box);
        confirm = &engine::CreateUIObject("Confirm", box);
        yes = &ui_test::AddButton(*yesNo, "Yes");
        no = &ui_test::AddButton(*yesNo, "No");
        ok = &ui_test::AddButton(*confirm, "Ok");
        title = &ui_test::AddText(*box, "Title");
        message = &ui_test::AddText(*box, "Message");
        dialogue->SetPanel(panel);
        dialogue->SetGoDialogue(box);
        dialogue->SetGoYesNo(yesNo);
        dialogue->SetGoConfirm(confirm);
        dialogue->SetBtnYes(yes);
        dialogue->SetBtnNo(no);
        dialogue->SetBtnConfirm(ok);
        dialogue->SetTxtTitle(title);
        dialogue->SetTxtMessage(message);
        panel->SetActive(false);
        Tick(); // the dialogue starts listening to the start-up's states
    }

    // The label is read when the action runs, not when it is made, so the note tells which message
    // was on screen at that moment. The action holds a pointer to the fixture and must not outlive
    // it.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { heard.push_back(what + " while showing " + message->GetText()); };
    }

    game::GuiModalDialogue* dialogue = nullptr;
    engine::GameObject *panel = nullptr, *box = nullptr, *yesNo = nullptr, *confirm = nullptr;
    engine::Button *yes = nullptr, *no = nullptr, *ok = nullptr;
    engine::Text *title = nullptr, *message = nullptr;
    Strings heard;
};

TEST_F(Dialogues, AnAnswerShowsTheNextMessageBeforeTheAnsweredOnesActionRuns) {
    dialogue->AddMessage(game::ModalDialogueType::YesNo, "Q1", "first", Note("yes1"), Note("no1"));
    // A Confirm message has one button and runs the first action; the second is passed only to
    // show that it is not run.
    dialogue->AddMessage(game::ModalDialogueType::Confirm, "Q2", "second", Note("ok2"), Note("never"));
    EXPECT_TRUE(dialogue->IsOpenPanel());
    EXPECT_EQ(message->GetText(), "first");
    EXPECT_TRUE(yesNo->ActiveSelf());
    EXPECT_FALSE(confirm->ActiveSelf());
    EXPECT_EQ(dialogue->QueuedCount(), 1u);

    // Answering the first message puts the second on screen and then runs no1, hence "no1 while
    // showing second".
    no->OnClick().Invoke();
    EXPECT_EQ(heard, (Strings{"no1 while showing second"}));
    EXPECT_FALSE(yesNo->ActiveSelf());
    EXPECT_TRUE(confirm->ActiveSelf());

    // Nothing follows this message, so the panel closes, but the label keeps its text and the
    // action still notes "second".
    ok->OnClick().Invoke();
    EXPECT_EQ(heard, (Strings{"no1 while showing second", "ok2 while showing second"}));
    EXPECT_FALSE(dialogue->IsOpenPanel());
    EXPECT_FALSE(dialogue->IsOnMessaging());
    EXPECT_FALSE(box->ActiveSelf());
    EXPECT_EQ(dialogue->QueuedCount(), 0u);
}

TEST_F(Dialogues, AnAnswerKeepsItsActionWhenTheNextMessageUsesTheSameButton) {
    // The advance rebinds the very button being clicked; the answered message's action must
    // still run, after the next message is on screen.
    struct Case {
        game::ModalDialogueType type;
        engine::Button* button;
        std::string first, second;
    };
    // The Confirm row expects yes1 and yes2 because its single button runs the first of the two
    // actions passed in.
    const Case cases[] = {
        {game::ModalDialogueType::YesNo, yes, "yes1", "yes2"},
        {game::ModalDialogueType::YesNo, no, "no1", "no2"},
        {game::ModalDialogueType::Confirm, ok, "yes1", "yes2"},
    };
    // The cases share one dialogue, so each must end with it closed; otherwise the next case's
    // first message would be queued instead of shown.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        heard.clear();
        dialogue->AddMessage(c.type, "Q1", "first", Note("yes1"), Note("no1"));
        dialogue->AddMessage(c.type, "Q2", "second", Note("yes2"), Note("no2"));
        c.button->OnClick().Invoke();
        // Exactly one entry: the first click must not also run the action that was just bound for
        // the second message.
        EXPECT_EQ(heard, (Strings{c.first + " while showing second"}));
        EXPECT_TRUE(dialogue->IsOpenPanel());
        c.button->OnClick().Invoke();
        EXPECT_EQ(heard, (Strings{c.first + " while showing second", c.second + " while showing second"}));
        EXPECT_FALSE(dialogue->IsOpenPanel());
    }
}

TEST_F(Dialogues, TheBackKeyAnswersNoOrConfirmAndRefusesAnUnknownType) {
    dialogue->AddMessage(game::ModalDialogueType::YesNo, "Q", "yes or no", Note("yes"), Note("no"));
    dialogue->AddMessage(game::ModalDialogueType::Confirm, "Q", "confirm", Note("ok"), Note("never"));
    // Unlike a click, the back key runs the answer first and moves the queue on after it.
    dialogue->ProcessEscapeKey();
    // The first call ran the No action with "yes or no" still on screen and then moved on to the
    // Confirm message, which this call answers.
    dialogue->ProcessEscapeKey();
    EXPECT_EQ(heard, (Strings{"no while showing yes or no", "ok while showing confirm"}));
    EXPECT_FALSE(dialogue->IsOpenPanel());

    // The value matches neither type used above. The text is still shown, but neither button group
    // is, and the back key has no answer to choose.
    dialogue->AddMessage(static_cast<game::ModalDialogueType>(7), "Odd", "odd", Note("yes"), Note("no"));
    EXPECT_EQ(message->GetText(), "odd");
    EXPECT_FALSE(yesNo->ActiveSelf());
    EXPECT_FALSE(confirm->ActiveSelf());
    EXPECT_THROW(dialogue->ProcessEscapeKey(), std::out_of_range);
    // The exception leaves the message current, so the queue does not move past it.
    EXPECT_TRUE(dialogue->IsOnMessaging());
}

TEST_F(Dialogues, TheStartUpsSecondCompletionClosesEveryDialogueWithoutRunningAnAction) {
    dialogue->AddMessage(game::ModalDialogueType::YesNo, "Q1", "first", Note("yes"), Note("no"));
    dialogue->AddMessage(game::ModalDialogueType::YesNo, "Q2", "second", Note("yes"), Note("no"));
    auto* bus = game::EventManager::Instance();
    // Both states are queued before the Tick below, so the checks see the result after the two
    // have been handled in this order.
    for (auto state : {game::CommonState::OnComplete1, game::CommonState::OnComplete2}) {
        auto* e = bus->GetEvent<game::EvntInitialLoading>();
        e->State = state;
        bus->QueueEvent(*e);
    }
    Tick();
    EXPECT_FALSE(dialogue->IsOpenPanel());
    EXPECT_EQ(dialogue->QueuedCount(), 0u);
    EXPECT_FALSE(dialogue->IsOnMessaging());
    EXPECT_TRUE(heard.empty());
}

// ---- Panels ----

class CountingPanel : public game::MaterialPanelScroll {
public:
    // Counts calls that reach the virtual method, whichever control caused them, and then lets the
    // base do the hiding.
    int Hides = 0;
    void HidePanel() override {
        ++Hides;
        MaterialPanelScroll::HidePanel();
    }
};

// Only the running engine of the fixture is used; the panel has its own root and the dialogue
// takes no part.
TEST_F(Dialogues, APanelHidesByItsCloseButtonAndItsBackgroundAndOpensScrolledToTheTop) {
    auto& root = engine::CreateGameObject("PanelRoot");
    auto& panelObject = engine::CreateUIObject("Panel", &root);
    auto& panelComponent = root.AddComponent<CountingPanel>();
    auto& close = ui_test::AddButton(panelObject, "Close");
    auto& background = panelObject.AddComponent<engine::EventTrigger>();
    auto& view = engine::CreateUIObject("View", &panelObject);
    // The view is 100 high and its content 400, which leaves 300 to scroll. Without that overflow
    // the scroll position would have no meaning.
    engine::EnsureRectTransform(view).SetSizeDelta({100.0f, 100.0f});
    auto& content = engine::CreateUIObject("Content", &view);
    engine::EnsureRectTransform(content).SetSizeDelta({100.0f, 400.0f});
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&engine::EnsureRectTransform(content));
    panelComponent.SetPanel(&panelObject);
    panelComponent.SetButtonClose(&close);
    panelComponent.SetEventTriggerBackground(&background);
    panelComponent.SetScrollRect(&scroll);
    // The setters come first, so every reference is in place by the panel's first frame.
    Tick();

    // 0 is the bottom and 1 the top. Starting from the bottom means the 1 read below must come
    // from ShowPanel.
    scroll.SetVerticalNormalizedPosition(0.0f);
    panelComponent.ShowPanel();
    EXPECT_TRUE(panelComponent.IsOpenPanel());
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f, 1e-4f);
    close.OnClick().Invoke();
    EXPECT_FALSE(panelComponent.IsOpenPanel());
    panelComponent.ShowPanel();
    engine::PointerEventData click;
    background.OnPointerClick(click);
    EXPECT_FALSE(panelComponent.IsOpenPanel());
    // One hide for the close button and one for the background; a handler bound twice would give
    // more.
    EXPECT_EQ(panelComponent.Hides, 2);
}

// ---- Press-and-hold button ----

struct RepeatCase {
    float FrameSeconds;
    bool Repeat;
    // The number of Ticks between the press and the release.
    int HeldFrames;
    std::vector<int> ActionFrames; // 0 is the press itself
};

class RepeatTiming : public testing_support::EngineTest, public ::testing::WithParamInterface<RepeatCase> {
protected:
    // The frame length has to reach the engine fixture as it is built, so it is taken from the
    // parameter here.
    RepeatTiming() : EngineTest(GetParam().FrameSeconds) {}
};

TEST_P(RepeatTiming, ActionsComeAtThePressThenAfterHalfASecondThenEveryInterval) {
    const RepeatCase& c = GetParam();
    auto& button = engine::CreateGameObject("Repeat").AddComponent<game::RepeatButton>();
    button.SetIsUseButtonRepeat(c.Repeat);
    // The press runs its action at once, before the loop, and is therefore recorded as frame 0.
    int frame = 0;
    std::vector<int> actions;
    // The frame number is captured by reference, so each action records the frame it runs in.
    button.onPressedAction = [&] { actions.push_back(frame); };
    Tick(); // started
    engine::PointerEventData pointer;
    button.OnPointerDown(pointer);
    // The loop counts in the captured variable itself. It ends at HeldFrames + 1, so an action
    // after the release would add that number and fail the comparison.
    for (frame = 1; frame <= c.HeldFrames; ++frame) Tick();
    button.OnPointerUp(pointer);
    // Long enough to catch a hold that goes on: at 60 frames a second the repeat after frame 54
    // would come at 62, only 7 frames after the last held one.
    for (int i = 0; i < 40; ++i) Tick();
    EXPECT_EQ(actions, c.ActionFrames);
}

// In the 0.2 s case two frames make 0.4 s, short of the half second, and the third makes 0.6 s, so
// the first repeat comes in frame 3.
INSTANTIATE_TEST_SUITE_P(
    Frames, RepeatTiming,
    ::testing::Values(
        // 60 fps: the first repeat 30 or 31 frames after the press, then every 8 frames
        // (0.12 s is 7.2 frames; what is left below zero is dropped).
        RepeatCase{1.0f / 60.0f, true, 55, {0, 30, 38, 46, 54}},
        // Frames longer than the interval: one action a frame once the first repeat is due.
        RepeatCase{0.2f, true, 6, {0, 3, 4, 5, 6}},
        // Repeating off: only the press.
        RepeatCase{1.0f / 60.0f, false, 55, {0}}));

class RepeatCancel : public testing_support::EngineTest {};

TEST_F(RepeatCancel, ACancelledHoldRepeatsNoMoreAndAMissingActionIsSkipped) {
    auto& button = engine::CreateGameObject("Repeat").AddComponent<game::RepeatButton>();
    int actions = 0;
    engine::PointerEventData pointer;
    button.OnPointerDown(pointer); // no action set yet
    button.onPressedAction = [&] { ++actions; };
    // 20 frames are about 0.33 s, so the hold is cancelled before its first repeat is due. The 60
    // frames after it run well past that point.
    Tick(20);
    button.CancelClick();
    Tick(60);
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(button.IsPointerDown());
}

// ---- Safe area ----

class SafeAreas : public testing_support::EngineTest {
protected:
    // Sets the size and the safe area together, then runs a frame so that elements can react. The
    // rectangle is x, y, width and height in pixels.
    void Screen(int width, int height, engine::Rect safe) {
        engine::ScreenInfo info;
        info.Width = width;
        info.Height = height;
        info.SafeArea = safe;
        platform->SetScreen(info);
        Tick();
    }
};

TEST_F(SafeAreas, TheElementIsAnchoredToTheSafeAreaAndFollowsItsChanges) {
    Screen(1000, 2000, {0.0f, 0.0f, 1000.0f, 2000.0f});
    auto& object = engine::CreateUIObject("Safe", nullptr);
    auto& area = object.AddComponent<game::SafeArea>();
    auto& rect = engine::EnsureRectTransform(object);
    // No Tick has run since the component was added, so it must have set the anchors by itself at
    // that point.
    EXPECT_EQ(rect.AnchorMin(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(rect.AnchorMax(), glm::vec2(1.0f, 1.0f));

    Screen(1000, 2000, {100.0f, 200.0f, 800.0f, 1700.0f});
    // Anchors are fractions of the screen: 100/1000 and 200/2000 give 0.1 each. The far corner is
    // (100 + 800)/1000 = 0.9 and (200 + 1700)/2000 = 0.95.
    EXPECT_EQ(rect.AnchorMin(), glm::vec2(0.1f, 0.1f));
    EXPECT_EQ(rect.AnchorMax(), glm::vec2(0.9f, 0.95f));
    EXPECT_EQ(area.LastSafeArea, (engine::Rect{100.0f, 200.0f, 800.0f, 1700.0f}));
}

TEST_F(SafeAreas, AScreenWithoutASizeChangesNothing) {
    Screen(1000, 2000, {100.0f, 200.0f, 800.0f, 1700.0f});
    auto& object = engine::CreateUIObject("Safe", nullptr);
    object.AddComponent<game::SafeArea>();
    auto& rect = engine::EnsureRectTransform(object);
    // Copies, not references, so they keep the anchors from before the screen loses its size.
    const glm::vec2 min = rect.AnchorMin();
    const glm::vec2 max = rect.AnchorMax();
    // Width and height are zero in turn, because each is a divisor for its own axis. The safe area
    // also differs from the one applied, so there is a change to refuse.
    for (auto [w, h] : {std::pair{0, 2000}, std::pair{1000, 0}}) {
        Screen(w, h, {0.0f, 0.0f, 50.0f, 50.0f});
        EXPECT_EQ(rect.AnchorMin(), min);
        EXPECT_EQ(rect.AnchorMax(), max);
        EXPECT_TRUE(std::isfinite(rect.AnchorMin().x));
    }
    // Once the screen has a size again, the area that waited is applied.
    Screen(1000, 2000, {0.0f, 0.0f, 500.0f, 1000.0f});
    EXPECT_EQ(rect.AnchorMax(), glm::vec2(0.5f, 0.5f));
}

} // namespace
