/*
 * Drives the developer test page inside the fully booted game and checks what its buttons do to
 * flags, files, language, windows and the process itself. A developer switch in the environment is
 * set before the boot, so the test panel is there; its Test button opens the page, and the tests
 * then press the page's own buttons. Most presses invoke the click event directly, and the last
 * test taps the screen instead. The debug flags, settings and save files belong to the one
 * CoreManager, so tests that need a known start set the value or delete the file first.
 */
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CommonLib.h"
#include "core/ConfigData.h"
#include "devtools/DebugMessageConsole.h"
#include "devtools/PanelTest.h"
#include "devtools/PanelTestPageConfig.h"
#include "devtools/WindowTestPage.h"
#include "engine/gui/Button.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/i18n/Localization.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/object/Find.h"
#include "engine/system/Application.h"
#include "game/GameFixture.h"
#include "scenes/framework/TestPageScene.h"
#include "ui/CommonWindowManager.h"
#include "ui/WindowPopupCommon.h"
#include "support/LogCapture.h"

namespace {

using Strings = std::vector<std::string>;

// Sets the developer switch for one test, and puts back what the environment held before.
class ScopedDevSwitch {
public:
    explicit ScopedDevSwitch(const char* value) {
        // The old value is copied into a string at once, because the pointer getenv returns may no
        // longer hold it after setenv or unsetenv.
        if (const char* old = std::getenv(game::TestPageScene::DEV_TOOLS_VARIABLE)) _old = old;
        // A null value means "run with the variable unset", which is a different case from setting
        // it to an empty text.
        if (value)
            setenv(game::TestPageScene::DEV_TOOLS_VARIABLE, value, 1);
        else
            unsetenv(game::TestPageScene::DEV_TOOLS_VARIABLE);
    }
    ~ScopedDevSwitch() {
        if (_old)
            setenv(game::TestPageScene::DEV_TOOLS_VARIABLE, _old->c_str(), 1);
        else
            unsetenv(game::TestPageScene::DEV_TOOLS_VARIABLE);
    }

private:
    // Empty when the variable did not exist before, so that the destructor removes it rather than
    // leaving an empty one behind.
    std::optional<std::string> _old;
};

// The whole game in its lobby, with the test page opened through the test panel.
class TestPage : public testing_support::GameTest {
protected:
    void SetUp() override {
        // Set before the boot and to a fixed text, because the page's information line shows this
        // version.
        engine::Application::SetVersion("1.0.3");
        Boot();
    }

    // As a member it is set before SetUp boots the game and put back only after the test has been
    // torn down.
    ScopedDevSwitch devSwitch{"1"};

    static game::CoreManager& Core() { return *game::CoreManager::Instance(); }

    static engine::Button& Named(engine::GameObject& root, const std::string& path) {
        engine::GameObject* object = root.FindChild(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<engine::Button>();
    }

    game::WindowTestPage* OpenTestPage() {
        auto* panel = engine::FindObjectOfType<game::PanelTest>();
        EXPECT_NE(panel, nullptr) << "the test panel is part of the desktop build";
        if (!panel) return nullptr;
        // Invoking the event runs the button's listeners without any pointer input, so position
        // and overlap play no part here.
        Named(panel->GetGameObject(), "Hideable/Test").OnClick().Invoke();
        Tick(); // the pages build their buttons before their first frame
        return engine::FindObjectOfType<game::WindowTestPage>();
    }

    game::PanelTestPageConfig& Config() { return *engine::FindObjectOfType<game::PanelTestPageConfig>(); }

    // The flag buttons in the page's order.
    std::vector<engine::GameObject*> FlagButtons() {
        std::vector<engine::GameObject*> buttons;
        // The flag buttons are told from the page's fixed children, such as "Lang" or
        // "DeleteSaveFile", by the "(Clone)" ending of their names. They are collected in child
        // order, and the tests rely on that order when they pick a button by index.
        for (const auto& child : Config().GetGameObject().Children())
            if (child->Name.ends_with("(Clone)")) buttons.push_back(child.get());
        return buttons;
    }

    static std::string Caption(engine::GameObject& button) {
        return button.GetComponentInChildren<engine::Text>(true)->GetText();
    }

    void Press(engine::GameObject& button) { button.GetComponent<engine::Button>()->OnClick().Invoke(); }
};

TEST_F(TestPage, TheTestButtonOpensOnePageShowingTheBuildAndTheConfigurationPage) {
    ASSERT_NE(OpenTestPage(), nullptr);
    auto* panel = engine::FindObjectOfType<game::PanelTest>();
    // A second press while the page is open must not stack another one. The result is counted
    // twice, in the window manager's list and among the live objects, so a duplicate known to only
    // one of them is still found.
    Named(panel->GetGameObject(), "Hideable/Test").OnClick().Invoke();
    Tick();
    int pages = 0;
    for (game::CommonWindow* window : game::CommonWindowManager::Instance()->OpenedWindows())
        if (dynamic_cast<game::WindowTestPage*>(window)) ++pages;
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(engine::FindObjectsOfType<game::WindowTestPage>().size(), 1u);

    const engine::GameObject& page = Config().GetGameObject();
    // The part after the "V" is the version given in SetUp.
    EXPECT_EQ(page.FindChild("Information")->GetComponent<engine::Text>()->GetText(), "V1.0.3(77)/20230321-114945");
    EXPECT_EQ(Config().WindowParent(), engine::FindObjectOfType<game::WindowTestPage>());
    EXPECT_EQ(Named(Config().GetGameObject(), "Lang").GetGameObject().GetComponentInChildren<engine::Text>()->GetText(),
              "LANG") << "the caption the scene gives until the first press";
}

TEST_F(TestPage, FlagButtonsRunDownTheTopRightCornerWithTheirLiteralCaptionsAllOff) {
    ASSERT_NE(OpenTestPage(), nullptr);
    const std::vector<engine::GameObject*> buttons = FlagButtons();
    ASSERT_EQ(buttons.size(), 7u);
    const Strings expected = {"기본정보Off", "Debug ConsoleOff", "시스템메시지Off", "TEST Button 사용Off",
                              "테스트용\nAI정보Off", "Test InfoOff", "PassTutorialOff"};
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(Caption(*buttons[i]), expected[i]);
        EXPECT_EQ(buttons[i]->GetComponent<engine::Image>()->GraphicColor, (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
        auto* rect = dynamic_cast<engine::RectTransform*>(&buttons[i]->GetTransform());
        ASSERT_NE(rect, nullptr);
        // Both anchors and the pivot at (1, 1) tie the button's top right corner to that of its
        // parent, so it keeps its distance from that corner when the parent changes size.
        EXPECT_EQ(rect->AnchorMin(), glm::vec2(1.0f));
        EXPECT_EQ(rect->AnchorMax(), glm::vec2(1.0f));
        EXPECT_EQ(rect->Pivot(), glm::vec2(1.0f));
    }
}

// Every press ORs its bit in (the check answers off, so nothing is ever cleared), rewrites
// "dcf.txt", logs, and leaves the button grey and "Off".
TEST_F(TestPage, FlagPressesOnlyEverAddBitsAndRewriteTheDebugFile) {
    ASSERT_NE(OpenTestPage(), nullptr);
    const std::vector<engine::GameObject*> buttons = FlagButtons();
    ASSERT_EQ(buttons.size(), 7u);
    const std::string path = game::CoreManager::SaveDebugConfigPath();
    // The expected sums below hold only if the flag set starts empty.
    ASSERT_EQ(Core().ShowDebugFlag(), 0);

    game::DebugMessageConsole* console = game::DebugMessageConsole::Instance();
    ASSERT_NE(console, nullptr);
    // Switched on by hand first, so that finding it inactive after the press shows that the press
    // hid it.
    console->GetGameObject().SetActive(true);
    testing_support::LogCapture log;
    Press(*buttons[1]);
    EXPECT_EQ(Core().ShowDebugFlag(), 64);
    EXPECT_FALSE(console->GetGameObject().ActiveSelf()) << "the flag change hides the console again";
    console->AddMessage("after the press");
    EXPECT_EQ(console->LineCount(), 0u) << "the console flag still answers off";
    ASSERT_TRUE(engine::Files::Exists(path));
    EXPECT_NE(engine::Files::ReadAll(path)->find("64"), std::string::npos);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "DebugMessage:Updated Debug Console"));
    EXPECT_EQ(Caption(*buttons[1]), "Debug ConsoleOff");
    EXPECT_EQ(buttons[1]->GetComponent<engine::Image>()->GraphicColor, (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));

    // The flag value stays at 64 on a repeated press, so only a file that comes back after being
    // deleted can show that the press wrote it.
    engine::Files::Delete(path);
    Press(*buttons[1]);
    EXPECT_EQ(Core().ShowDebugFlag(), 64) << "a second press changes nothing in the set";
    EXPECT_TRUE(engine::Files::Exists(path)) << "but writes the file again";
    EXPECT_EQ(Caption(*buttons[1]), "Debug ConsoleOff");

    // Clearing the set drops the 64 from before, which leaves just the bits of the two presses
    // that follow.
    Core().SetShowDebugFlag(0);
    Press(*buttons[0]);
    Press(*buttons[5]);
    // 257 is 256 + 1: the second press kept the bit of the first. Had it replaced the set, only
    // one of the two numbers would be left.
    EXPECT_EQ(Core().ShowDebugFlag(), 257);
    EXPECT_NE(engine::Files::ReadAll(path)->find("257"), std::string::npos);
}

TEST_F(TestPage, LanguageButtonTogglesEnglishAndKoreanAndSavesTheSettings) {
    ASSERT_NE(OpenTestPage(), nullptr);
    engine::Button& lang = Named(Config().GetGameObject(), "Lang");
    const std::string settingsPath = game::CommonLib::SavePath(game::CoreManager::SaveConfigFileName);
    struct Case {
        int From, To;
        const char* Caption;
    };
    // The caption names the language just switched to, 23 giving "KOR" and 10 giving "ENG". The
    // third case starts from 14, which is neither of the two, and lands on 10.
    for (const Case& c : {Case{10, 23, "KOR"}, Case{23, 10, "ENG"}, Case{14, 10, "ENG"}}) {
        Core().ConfigData().Language = c.From;
        // Removed before each press, so that the file found afterwards was written by this press
        // and not by an earlier case.
        engine::Files::Delete(settingsPath);
        lang.OnClick().Invoke();
        EXPECT_EQ(Core().ConfigData().Language, c.To) << c.From;
        EXPECT_EQ(lang.GetGameObject().GetComponentInChildren<engine::Text>()->GetText(), c.Caption) << c.From;
        ASSERT_TRUE(engine::Files::Exists(settingsPath)) << c.From;
        EXPECT_NE(engine::Files::ReadAll(settingsPath)->find(std::to_string(c.To)), std::string::npos);
    }
    // The language is set without a press, so the caption has to be refreshed by hand. For a value
    // that is neither 10 nor 23 it falls back to "LANG:" and the number.
    Core().ConfigData().Language = 14;
    Config().UpdateLanguageButton();
    EXPECT_EQ(lang.GetGameObject().GetComponentInChildren<engine::Text>()->GetText(), "LANG:14");
}

TEST_F(TestPage, DeletingTheSaveDataAsksThenKeepsTheSettingsAndQuitsOneSecondLater) {
    ASSERT_NE(OpenTestPage(), nullptr);
    // All three files are written first and required to exist, because a missing file proves a
    // deletion only if it was there before.
    Core().SaveConfig();
    Core().SaveDebugConfig();
    const std::string save = game::CommonLib::SavePath(game::CoreManager::SaveGameFileName);
    const std::string settings = game::CommonLib::SavePath(game::CoreManager::SaveConfigFileName);
    const std::string debug = game::CoreManager::SaveDebugConfigPath();
    Core().SaveGame(false);
    Tick(2);
    ASSERT_TRUE(engine::Files::Exists(save));
    ASSERT_TRUE(engine::Files::Exists(settings));
    ASSERT_TRUE(engine::Files::Exists(debug));

    engine::Button& del = Named(Config().GetGameObject(), "DeleteSaveFile");
    // No first: nothing happens.
    del.OnClick().Invoke();
    Tick();
    auto* popup = engine::FindObjectOfType<game::WindowPopupCommon>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetGameObject().FindChild("Panel/TitleBand/Title")->GetComponent<engine::Text>()->GetText(),
              engine::Localization::GetTranslation("Common/title_notice"));
    EXPECT_EQ(popup->GetGameObject().FindChild("Panel/Message")->GetComponent<engine::Text>()->GetText(),
              engine::Localization::GetTranslation("Common/app_exit_warning"));
    Named(popup->GetGameObject(), "Panel/No").OnClick().Invoke();
    // At 60 frames a second this is 1.5 s, longer than the one second a confirmed deletion waits,
    // so a quit started by "No" would have come by now.
    Tick(90);
    EXPECT_TRUE(engine::Files::Exists(save));
    EXPECT_FALSE(engine::Application::IsQuitRequested());

    testing_support::LogCapture log;
    del.OnClick().Invoke();
    Tick();
    // Looked up again, since the pointer from the first question belongs to a popup that has been
    // answered.
    popup = engine::FindObjectOfType<game::WindowPopupCommon>();
    ASSERT_NE(popup, nullptr);
    Named(popup->GetGameObject(), "Panel/Yes").OnClick().Invoke();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "DebugMessage:Delete Save Data"));
    // Checked with no frame in between: the files go within the click itself, and only the quit is
    // delayed. The settings file is the one that stays.
    EXPECT_FALSE(engine::Files::Exists(save));
    EXPECT_FALSE(engine::Files::Exists(debug));
    EXPECT_TRUE(engine::Files::Exists(settings));
    Tick(57); // 0.95 s
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    // Together with the 57 frames before, this makes 62, or about 1.03 s, just past the delay. The
    // two checks pin the quit to between 0.95 and 1.03 s.
    Tick(5);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(TestPage, PagesSwitchAndTheBackButtonOrKeyCloses) {
    game::WindowTestPage* window = OpenTestPage();
    ASSERT_NE(window, nullptr);
    engine::GameObject& root = window->GetGameObject();
    engine::GameObject* config = root.FindChild("Panel/PanelConfig");
    engine::GameObject* stage = root.FindChild("Panel/PanelStage");
    // The configuration page is the one shown on opening. Both pages stay in the window, and
    // switching only changes which is active.
    EXPECT_TRUE(config->ActiveSelf());
    EXPECT_FALSE(stage->ActiveSelf());
    Named(root, "Panel/Stage").OnClick().Invoke();
    EXPECT_FALSE(config->ActiveSelf());
    EXPECT_TRUE(stage->ActiveSelf());
    Named(root, "Panel/Config").OnClick().Invoke();
    EXPECT_TRUE(config->ActiveSelf());
    Named(root, "Panel/Back").OnClick().Invoke();
    // The window is looked for after a frame has passed, so the closing has had time to finish.
    Tick();
    EXPECT_EQ(engine::FindObjectOfType<game::WindowTestPage>(), nullptr);
    EXPECT_FALSE(game::CommonWindowManager::Instance()->IsExistOpenedWindow(false));

    ASSERT_NE(OpenTestPage(), nullptr);
    // The back key arrives as platform input, so it takes frames to be read and acted on, unlike
    // the invoked button above.
    platform->PressBack();
    Tick(2);
    EXPECT_EQ(engine::FindObjectOfType<game::WindowTestPage>(), nullptr) << "the back key closes it the same way";
}

// The interface switch flips on every press; without its canvas group the flag still flips and
// nothing else changes.
TEST_F(TestPage, TheInterfaceSwitchHidesAndShowsItsCanvasGroup) {
    auto* panel = engine::FindObjectOfType<game::PanelTest>();
    ASSERT_NE(panel, nullptr);
    // The switch sits beside "Hideable" and not under it, so it stays outside the group it hides
    // and can bring it back.
    engine::Button& onOff = Named(panel->GetGameObject(), "UiOnOff");
    auto* group = panel->GetGameObject().FindChild("Hideable")->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    onOff.OnClick().Invoke();
    EXPECT_TRUE(panel->IsUiHided());
    EXPECT_EQ(group->Alpha, 0.0f);
    onOff.OnClick().Invoke();
    EXPECT_FALSE(panel->IsUiHided());
    EXPECT_EQ(group->Alpha, 1.0f);

    // The group is visible again at this point. Its alpha staying at 1 after the next press shows
    // that the panel no longer touches it, although the hidden flag flips to true.
    panel->SetCanvasGroup(nullptr);
    onOff.OnClick().Invoke();
    EXPECT_TRUE(panel->IsUiHided());
    EXPECT_EQ(group->Alpha, 1.0f);
}

// The test exception is caught and logged at the click's boundary; the game goes on.
TEST_F(TestPage, TheTestExceptionIsLoggedAndTheGameGoesOn) {
    ASSERT_NE(OpenTestPage(), nullptr);
    testing_support::LogCapture log;
    Named(Config().GetGameObject(), "ForceCrash").OnClick().Invoke();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Test exception 1"));
    bool reported = false;
    // The message is searched for the text rather than compared whole, so whatever else the report
    // contains does not matter, but the level must be Error.
    for (const testing_support::LogEntry& entry : log.Entries())
        reported |= entry.Level == engine::LogLevel::Error &&
                    entry.Message.find("test exception please ignore") != std::string::npos;
    EXPECT_TRUE(reported);
    // Frames run on after the exception, and the page must still be open at the end of them.
    Tick(3);
    EXPECT_NE(engine::FindObjectOfType<game::WindowTestPage>(), nullptr);
}

// The forced crash is no exception: it ends the process at once, even from inside the engine's
// guarded click handling.
TEST_F(TestPage, TheTestCrashEndsTheProcessWithItsCategory) {
    // In this style the child process runs the test again from its start, so booting and opening
    // the page happen there too before the crash. The style has to be chosen before the death
    // check is reached.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_NE(OpenTestPage(), nullptr);
    engine::Button& crash = Named(Config().GetGameObject(), "ForceCrash2");
    // The crash happens in the child, and the pattern is matched against what the child wrote to
    // its error stream, so this process carries on.
    EXPECT_DEATH(crash.OnClick().Invoke(), "Forced crash: FatalError");
}

// The developer switch places the test panel either way in any build; unset, the build decides
// (this is a debug build unless NDEBUG says otherwise).
struct SwitchCase {
    // Null stands for the variable being unset, and is printed as "(unset)" when a case fails.
    const char* Value;
    bool Placed;
};

#ifdef NDEBUG
constexpr bool BUILD_DEFAULT = false;
#else
constexpr bool BUILD_DEFAULT = true;
#endif

// Built on GameTest and not on TestPage, whose member would already have set the variable to "1"
// and booted the game.
class DevSwitch : public testing_support::GameTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(DevSwitch, PlacesTheTestPanelOnlyWhenOn) {
    // Must come before Boot, since the panel is placed or left out while the game starts.
    ScopedDevSwitch devSwitch{GetParam().Value};
    Boot();
    EXPECT_EQ(engine::FindObjectOfType<game::PanelTest>() != nullptr, GetParam().Placed)
        << (GetParam().Value ? GetParam().Value : "(unset)");
    ASSERT_NE(game::CommonWindowManager::Instance(), nullptr);
    EXPECT_NE(game::CommonWindowManager::Instance()->PrefabTestPageWindow(), nullptr)
        << "the page's template is there either way";
}

// "maybe" is neither an on nor an off word, so it has to behave like an unset variable and follow
// the build.
INSTANTIATE_TEST_SUITE_P(Values, DevSwitch,
                         ::testing::Values(SwitchCase{nullptr, BUILD_DEFAULT}, SwitchCase{"0", false},
                                           SwitchCase{"off", false}, SwitchCase{"1", true}, SwitchCase{"true", true},
                                           SwitchCase{"maybe", BUILD_DEFAULT}));

// A real click on either of the test panel's buttons during play works the button and drops
// nothing, as a press on the in-game buttons' area does not.
TEST_F(TestPage, APressOnTheTestPanelDuringPlayIsNeverADrop) {
    SkipTutorial();
    StartGame();
    auto* panel = engine::FindObjectOfType<game::PanelTest>();
    ASSERT_NE(panel, nullptr);
    auto centreOf = [&](const std::string& path) {
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (10, 20) and
        // (30, 60) would give (20, 40).
        const auto corners = panel->GetGameObject().FindChild(path)->GetComponent<engine::RectTransform>()->GetWorldCorners();
        return glm::vec2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
    };
    const size_t listed = Game().StackedAnimals().size();
    // The first tap hides the interface and the second shows it again. The even count matters,
    // because the tap after the loop goes to a button under "Hideable".
    for (int press = 0; press < 2; ++press) {
        WaitForSwing();
        Tap(centreOf("UiOnOff"));
        EXPECT_EQ(panel->IsUiHided(), press == 0) << "the switch took the click";
        EXPECT_EQ(Game().StackedAnimals().size(), listed) << "press " << press;
    }
    WaitForSwing();
    Tap(centreOf("Hideable/Test"));
    Tick();
    EXPECT_NE(engine::FindObjectOfType<game::WindowTestPage>(), nullptr);
    // The same count as before the taps: opening the page neither dropped an animal nor, as the
    // next check shows, took the game out of play.
    EXPECT_EQ(Game().StackedAnimals().size(), listed);
    EXPECT_EQ(Game().GameState(), game::GameState::Playing);
}

} // namespace
