/*
 * Checks the window manager's two structures: the list of open windows, whose last entry answers
 * the back key, and the queue of popups, shown one at a time. The WindowStack tests use windows
 * that write their calls into the shared Calls list, which a test clears just before the step it
 * wants to see. The Popups tests build a real popup from a template and press its buttons by name.
 * Closing a popup brings up the next one within the same call, so the order of actions, closing
 * and queueing matters.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/audio/AudioPackage.h"
#include "engine/gui/Image.h"
#include "engine/i18n/Localization.h"
#include "engine/log/Log.h"
#include "ui/GuiCommonIndicator.h"
#include "ui/GuiManager.h"
#include "ui/WindowPopupCommon.h"
#include "support/LogCapture.h"

namespace {

using game::CommonWindowManager;
using ui_test::Calls;
using Strings = std::vector<std::string>;

class WindowStack : public ui_test::WindowManagerTest {};

TEST_F(WindowStack, WindowsOpenOnTopAndTheBackKeyClosesTheTopOneFirst) {
    const auto* a = RecordingTemplate("A");
    const auto* b = RecordingTemplate("B");
    ASSERT_NE(manager->ShowWindow(a, true, CommonWindowManager::ShowCanvas::Common), nullptr);
    ASSERT_NE(manager->ShowWindow(b, true, CommonWindowManager::ShowCanvas::Common), nullptr);
    EXPECT_EQ(OpenNames(), (Strings{"A", "B"}));
    EXPECT_EQ(Calls(), (Strings{"A.Init", "B.Init"}));

    Calls().clear();
    PressBack();
    // One press reaches B alone: its back handler runs first and its close follows from that. A
    // sees nothing until it is on top.
    EXPECT_EQ(Calls(), (Strings{"B.Back(key)", "B.Close(key)"}));
    EXPECT_EQ(OpenNames(), (Strings{"A"}));
    PressBack();
    EXPECT_EQ(OpenNames(), Strings{});
    EXPECT_FALSE(manager->IsExistOpenedWindow(false));

    // No window and not in the game scene: the key goes nowhere.
    Calls().clear();
    PressBack();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(WindowStack, AClosedWindowIsDestroyedAtTheEndOfTheFrame) {
    auto* window = manager->ShowWindow(RecordingTemplate("A"), true, CommonWindowManager::ShowCanvas::Common);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetGameObject().Parent(), &canvas->GetGameObject());
    // The reference is taken while the object is alive and turns false once it is destroyed. The
    // plain window pointer cannot tell, and must not be used after the Tick below.
    auto handle = engine::MakeRef(window->GetGameObject());
    // Destruction waits for the end of the frame, so code that is still running inside the window
    // when it closes does not lose its object.
    window->CloseWindow(false);
    EXPECT_TRUE(handle); // still there until the frame ends
    Tick();
    EXPECT_FALSE(handle);
}

TEST_F(WindowStack, ASecondRequestForAnOpenWindowMakesNothing) {
    const auto* a = RecordingTemplate("A");
    ASSERT_NE(manager->ShowWindow(a, true, CommonWindowManager::ShowCanvas::Common), nullptr);
    // The answer for a window that is already open is null and not the open one, so callers must
    // be ready for null and cannot use ShowWindow to find a window.
    EXPECT_EQ(manager->ShowWindow(a, true, CommonWindowManager::ShowCanvas::Common), nullptr);
    EXPECT_EQ(OpenNames(), (Strings{"A"}));
    EXPECT_EQ(manager->ShowWindow(nullptr, false, CommonWindowManager::ShowCanvas::Common), nullptr);
    // Open windows are looked up by the template they were made from, which is why the same
    // pointer a is passed again.
    EXPECT_TRUE(manager->IsOpenedWindow(a));
    EXPECT_FALSE(manager->IsOpenedWindow(nullptr));

    // A template without a window makes nothing that stays listed.
    engine::Resources::RegisterTemplate("Test/Plain", [](engine::GameObject& root) { engine::EnsureRectTransform(root); });
    EXPECT_EQ(manager->ShowWindow(engine::Resources::Load("Test/Plain"), false, CommonWindowManager::ShowCanvas::Common),
              nullptr);
    EXPECT_EQ(OpenNames(), (Strings{"A"}));
    PressBack();
    // The first press closes A. The second finds the list empty, which shows that the plain
    // template left no entry behind.
    PressBack();
    EXPECT_FALSE(manager->IsExistOpenedWindow(false));
}

TEST_F(WindowStack, TheBackKeyIsIgnoredWhileTheNetworkIndicatorShows) {
    // The window manager is never handed this object here; creating the GuiManager and giving it
    // an indicator is enough for the back key to take notice of it.
    auto& gui = engine::CreateGameObject("Gui").AddComponent<game::GuiManager>();
    auto& indicator = engine::CreateGameObject("Indicator").AddComponent<game::GuiCommonIndicator>();
    gui.SetCommonIndicator(&indicator);
    manager->ShowWindow(RecordingTemplate("A"), true, CommonWindowManager::ShowCanvas::Common);

    gui.ShowNetworkLoading(true);
    PressBack();
    EXPECT_EQ(OpenNames(), (Strings{"A"}));

    // Hiding the indicator lifts the block, and the untouched window A answers the next press as
    // usual.
    gui.ShowNetworkLoading(false);
    PressBack();
    EXPECT_EQ(OpenNames(), Strings{});
}

TEST_F(WindowStack, TheIgnoreFlagSwallowsTheBackKey) {
    manager->ShowWindow(RecordingTemplate("A"), true, CommonWindowManager::ShowCanvas::Common);
    manager->SetIsIgnoreBackbutton(true);
    // Opening A has already recorded its Init, so the list is emptied to leave just what the press
    // causes.
    Calls().clear();
    PressBack();
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(OpenNames(), (Strings{"A"}));
}

// A window whose first answer to the back key throws; later answers close it as usual.
class ThrowingOnceWindow : public ui_test::RecordingWindow {
public:
    void ClickBackButton(bool callByBackKey) override {
        if (!thrown) {
            // The flag is set before the throw; set after it, it would never be reached and every
            // press would throw.
            thrown = true;
            throw std::runtime_error("back handler failed");
        }
        RecordingWindow::ClickBackButton(callByBackKey);
    }
    bool thrown = false;
};

TEST_F(WindowStack, ABackHandlerThatThrowsLeavesTheBackKeyWorking) {
    // The last part of the template's path becomes the window's name, so this one is listed as
    // Throwing.
    engine::Resources::RegisterTemplate("Test/Throwing", [](engine::GameObject& root) {
        engine::EnsureRectTransform(root);
        root.AddComponent<ThrowingOnceWindow>();
    });
    ASSERT_NE(manager->ShowWindow(engine::Resources::Load("Test/Throwing"), true,
                                  CommonWindowManager::ShowCanvas::Common),
              nullptr);
    // The manager is called directly, not through a key press and a frame, so that the exception
    // arrives here. It passes through the manager, which must not stay marked as busy on that way
    // out, or later presses would do nothing.
    EXPECT_THROW(manager->ClickBackButton(true), std::runtime_error);
    // The handler threw before it reached the close, so the window is still open and can be asked
    // again.
    EXPECT_EQ(OpenNames(), (Strings{"Throwing"}));
    Calls().clear();
    PressBack();
    EXPECT_EQ(Calls(), (Strings{"Throwing.Back(key)", "Throwing.Close(key)"}));
    EXPECT_EQ(OpenNames(), Strings{});
}

TEST_F(WindowStack, AnInactiveTopWindowSwallowsTheBackKeyForTheWindowsBelow) {
    manager->ShowWindow(RecordingTemplate("A"), true, CommonWindowManager::ShowCanvas::Common);
    auto* b = manager->ShowWindow(RecordingTemplate("B"), true, CommonWindowManager::ShowCanvas::Common);
    // B is hidden but stays the last entry of the list. The back key looks at that entry alone and
    // does not search downward for an active window, so A is not asked either.
    b->GetGameObject().SetActive(false);
    Calls().clear();
    PressBack();
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(OpenNames(), (Strings{"A", "B"}));

    // Inactive windows still count as open; the tutorial test skips them and the ignored ones.
    EXPECT_TRUE(manager->IsExistOpenedWindow(false));
    // With true, B is skipped as inactive, but A is active and not marked, so one window still
    // counts.
    EXPECT_TRUE(manager->IsExistOpenedWindow(true));
    // The list runs from the oldest window to the newest, so entry 0 is A. Marking it leaves
    // nothing to count, with B already skipped.
    manager->OpenedWindows()[0]->SetIsIgnoreForTutorialWindow(true);
    EXPECT_FALSE(manager->IsExistOpenedWindow(true));
    // With false, the two open windows hold the tutorial back; with true, both are skipped, A by
    // its mark and B as inactive, and it may open.
    EXPECT_FALSE(manager->IsCanOpenTutorial(false));
    EXPECT_TRUE(manager->IsCanOpenTutorial(true));
}

TEST_F(WindowStack, TheWindowsOwnBackButtonClosesItAsTheBackKeyDoesAndTheBackgroundIsTinted) {
    // The names Dim and Back given here are the ones used below to find the children again.
    engine::Resources::RegisterTemplate("Test/WithBack", [](engine::GameObject& root) {
        engine::EnsureRectTransform(root);
        auto& window = root.AddComponent<ui_test::RecordingWindow>();
        window.SetImageBackground(&engine::CreateUIObject("Dim", &root).AddComponent<engine::Image>());
        window.SetButtonBack(&ui_test::AddButton(root, "Back"));
    });
    auto* window = manager->ShowWindow(engine::Resources::Load("Test/WithBack"), true,
                                       CommonWindowManager::ShowCanvas::Common);
    ASSERT_NE(window, nullptr);
    auto* dim = window->GetGameObject().FindChild("Dim")->GetComponent<engine::Image>();
    // The template sets no colour on the image, so this tint is applied by the window itself.
    EXPECT_EQ(dim->GraphicColor, engine::Color::FromBytes(8, 25, 47, 185));

    Calls().clear();
    // Runs the button's click handlers directly, with no pointer and no frame in between.
    window->GetGameObject().FindChild("Back")->GetComponent<engine::Button>()->OnClick().Invoke();
    // These are the same two records that a press of the back key gives, so a window cannot tell
    // from them which of the two was used.
    EXPECT_EQ(Calls(), (Strings{"WithBack.Back(key)", "WithBack.Close(key)"}));
}

TEST_F(WindowStack, CloseAllWindowHidesEveryWindowWithoutItsOwnClose) {
    manager->ShowWindow(RecordingTemplate("A"), true, CommonWindowManager::ShowCanvas::Common);
    manager->ShowWindow(RecordingTemplate("B"), true, CommonWindowManager::ShowCanvas::Common);
    Calls().clear();
    // Neither window records a back call or a close, so work that a window does in its own close
    // method is not done on this path. The list of open windows ends up empty all the same.
    manager->CloseAllWindow();
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(manager->IsExistOpenedWindow(false));
}

TEST_F(WindowStack, TheDebugConsoleIsHiddenWhateverTheFlagsSay) {
    auto& console = engine::CreateGameObject("Console");
    manager->SetDebugConsole(&console);
    manager->UpdateChangedDebugFlag();
    EXPECT_FALSE(console.ActiveSelf());
    manager->SetDebugConsole(nullptr);
    manager->UpdateChangedDebugFlag(); // nothing set: nothing to do
}

// ---- Popups ----

class Popups : public ui_test::WindowManagerTest {
protected:
    // The template has to be set before a test adds a popup, because the first one is shown inside
    // AddPopup itself. The captions start with texts of their own, so a test can see whether a
    // caption was replaced or kept.
    Popups() {
        engine::Resources::RegisterTemplate("Test/Popup", [](engine::GameObject& root) {
            engine::EnsureRectTransform(root);
            auto& popup = root.AddComponent<game::WindowPopupCommon>();
            popup.SetTextTitle(&ui_test::AddText(root, "Title"));
            popup.SetTextMessage(&ui_test::AddText(root, "Message"));
            popup.SetButtonYes(&ui_test::AddButton(root, "Yes"));
            // The caption becomes a child of the button, so the button must be added first:
            // FindChild is dereferenced at once. Tests reach the text by the path Yes/Caption.
            popup.SetTextButtonYesTitle(&ui_test::AddText(*root.FindChild("Yes"), "Caption", "Template Yes"));
            popup.SetButtonNo(&ui_test::AddButton(root, "No"));
            popup.SetTextButtonNoTitle(&ui_test::AddText(*root.FindChild("No"), "Caption", "Template No"));
        });
        manager->SetPrefabWindowPopupCommon(engine::Resources::Load("Test/Popup"));
    }

    // The popup on top, or none.
    game::WindowPopupCommon* Top() const {
        // Null comes back both when no window is open and when the top window is not a popup.
        auto windows = manager->OpenedWindows();
        return windows.empty() ? nullptr : dynamic_cast<game::WindowPopupCommon*>(windows.back());
    }
    static std::string TextOf(game::WindowPopupCommon* popup, const char* path) {
        return popup->GetGameObject().FindChild(path)->GetComponent<engine::Text>()->GetText();
    }
    // The handlers run inside this call, so by the time it returns the popup's action has run and
    // the next popup may already be on top.
    static void Click(game::WindowPopupCommon* popup, const char* button) {
        popup->GetGameObject().FindChild(button)->GetComponent<engine::Button>()->OnClick().Invoke();
    }
};

TEST_F(Popups, TheNextPopupShowsInTheSameCallThatClosesThePreviousOne) {
    Strings ran;
    manager->AddPopup("one", "first", [&] { ran.push_back("yes1"); }, "OK", [&] { ran.push_back("no1"); }, "Cancel");
    // The first popup is showing by now, so this one and the next have to wait.
    manager->AddPopup("two", "second", [&] { ran.push_back("yes2"); }, "", [&] { ran.push_back("no2"); }, "");
    manager->AddPopup("three", "third", [&] { ran.push_back("yes3"); }, "", [&] { ran.push_back("no3"); }, "");

    auto* first = Top();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextOf(first, "Title"), "one");
    EXPECT_EQ(TextOf(first, "Message"), "first");
    EXPECT_EQ(TextOf(first, "Yes/Caption"), "OK");
    EXPECT_EQ(TextOf(first, "No/Caption"), "Cancel");
    // Popups are placed under an object named World, not under the canvas that holds the Common
    // windows.
    EXPECT_EQ(first->GetGameObject().Parent()->Name, "World");
    // Three were added and one is showing, so two wait; the current popup is not counted.
    EXPECT_EQ(manager->QueuedPopupCount(), 2u);

    Click(first, "Yes");
    auto* second = Top();
    ASSERT_NE(second, nullptr);
    // No frame has ended yet, so the first popup still exists and its address cannot have been
    // reused. Different pointers therefore mean a new window.
    ASSERT_NE(second, first);
    EXPECT_EQ(TextOf(second, "Title"), "two");
    // An empty caption keeps the template's.
    EXPECT_EQ(TextOf(second, "Yes/Caption"), "Template Yes");

    Click(second, "No");
    auto* third = Top();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(TextOf(third, "Title"), "three");
    // With both buttons present, the back key runs the No action, which gives no3 below.
    platform->PressBack();
    Tick();
    EXPECT_EQ(ran, (Strings{"yes1", "no2", "no3"}));
    EXPECT_FALSE(manager->HasCurrentPopup());
    EXPECT_FALSE(manager->IsExistOpenedWindow(false));
    // Yes and No click; the back key does not.
    int clicks = 0;
    for (const auto& sound : engine::AudioPackage::PlayedSounds()) clicks += sound == "UI_General_Touch";
    // Three popups were answered but two sounds are expected, for the presses on Yes and No.
    EXPECT_EQ(clicks, 2);
}

TEST_F(Popups, AnOkOnlyPopupHasNoNoButtonAndTheBackKeyRunsItsYesActionWithoutAClick) {
    // The caption is not passed to AddPopupOk, and the template's own text is Template Yes, so the
    // OK checked below comes from this term.
    engine::Localization::AddTerm("Common/ok", "OK", "확인");
    int yes = 0;
    manager->AddPopupOk("Notice", "Saved", [&] { ++yes; });
    auto* popup = Top();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->GetGameObject().FindChild("No")->ActiveSelf());
    EXPECT_EQ(TextOf(popup, "Yes/Caption"), "OK");

    platform->PressBack();
    Tick();
    // With the No button hidden, the back key falls to the Yes action, so the caller still hears
    // that the notice was dismissed. In a popup with two buttons it runs No.
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(engine::AudioPackage::PlayedSounds().empty());
    EXPECT_FALSE(manager->IsExistOpenedWindow(false));
}

TEST_F(Popups, AnActionRunsWhileItsPopupIsCurrentAndThePopupsItAddsQueueBehindTheWaitingOnes) {
    Strings order;
    manager->AddPopup("one", "", [&] {
        // The popup stays current until its action has returned. That makes the call below join
        // the queue instead of opening a second popup over this one.
        EXPECT_TRUE(manager->HasCurrentPopup());
        manager->AddPopupOk("added", "", [&] { order.push_back("added"); });
    }, "", nullptr, "");
    manager->AddPopupOk("waiting", "", [&] { order.push_back("waiting"); });
    // At this click the queue holds waiting. The action appends added, then popup one closes and
    // the front of the queue, waiting, is shown.
    Click(Top(), "Yes");
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(TextOf(Top(), "Title"), "waiting");
    Click(Top(), "Yes");
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(TextOf(Top(), "Title"), "added");
    Click(Top(), "Yes");
    // The order is first in, first out, even for a popup that was added from inside an action.
    EXPECT_EQ(order, (Strings{"waiting", "added"}));
    EXPECT_EQ(Top(), nullptr);
}

TEST_F(Popups, APopupWithoutItsTemplateIsLoggedAndSkippedAndTheQueueGoesOn) {
    manager->SetPrefabWindowPopupCommon(nullptr);
    // The capture starts before the popups are added, because the errors are logged inside
    // AddPopupOk.
    testing_support::LogCapture log;
    manager->AddPopupOk("lost 1", "", nullptr);
    manager->AddPopupOk("lost 2", "", nullptr);
    // One error for each request: the first failure does not leave a current popup behind that
    // would keep the second waiting in the queue.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_FALSE(manager->HasCurrentPopup());
    EXPECT_EQ(manager->QueuedPopupCount(), 0u);

    // Once a template is set again, the next popup opens at once, and the two lost ones do not
    // come back.
    manager->SetPrefabWindowPopupCommon(engine::Resources::Load("Test/Popup"));
    manager->AddPopupOk("shown", "", nullptr);
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(TextOf(Top(), "Title"), "shown");
}

TEST_F(Popups, TheQuitQuestionAsksWithYesAndNoAndNoOnlyCloses) {
    engine::Localization::AddTerm("Common/title_notice", "Notice", "알림");
    engine::Localization::AddTerm("Common/app_exit_warning", "Quit the game?", "게임을 종료할까요?");
    engine::Localization::AddTerm("Common/yes", "Yes", "예");
    engine::Localization::AddTerm("Common/no", "No", "아니요");
    // With Korean selected, the Korean texts below can come from the terms alone, neither from the
    // English column nor from the template. The language is set before the dialogue is made.
    engine::Localization::SetCurrentLanguage("Korean");
    manager->ShowApplicationQuitDialogue();
    auto* popup = Top();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup, "Title"), "알림");
    EXPECT_EQ(TextOf(popup, "Message"), "게임을 종료할까요?");
    EXPECT_EQ(TextOf(popup, "Yes/Caption"), "예");
    EXPECT_EQ(TextOf(popup, "No/Caption"), "아니요");
    EXPECT_TRUE(popup->GetGameObject().FindChild("No")->ActiveSelf());
    Click(popup, "No");
    // Several frames pass before the check, so a quit that was merely delayed would be counted
    // too.
    Tick(3);
    EXPECT_EQ(platform->QuitCalls, 0);
    EXPECT_FALSE(manager->IsExistOpenedWindow(false));
}

} // namespace
