/*
 * Runs the debug message console in a small scene of its own and checks when it writes, how a line
 * is stamped and how many lines it keeps. The fixture registers a scene that wires the console,
 * its scroll view and a template for new lines, then loads it and runs one frame, so each test
 * begins with the console already started. AddMessage is the path that obeys the debug flag, while
 * AppendLine is called directly to fill the list with the flag off.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "devtools/DebugConst.h"
#include "devtools/DebugMessageConsole.h"
#include "devtools/Shorten.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/Text.h"
#include "engine/gui/VerticalLayoutGroup.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "support/ScopedTimeZone.h"
#include "support/LogCapture.h"

namespace {

using game::DebugMessageConsole;

class DebugMessageConsoleTest : public testing_support::EngineTest {
protected:
    DebugMessageConsoleTest() {
        engine::SceneManager::RegisterScene("Console", [this](engine::Scene&) {
            auto& root = engine::CreateUIObject("Console", nullptr);
            console = &root.AddComponent<DebugMessageConsole>();
            auto& viewport = engine::CreateUIObject("Viewport", &root);
            list = &engine::CreateUIObject("List", &viewport);
            list->AddComponent<engine::VerticalLayoutGroup>();
            auto& scroll = root.AddComponent<engine::ScrollRect>();
            scroll.SetViewport(&static_cast<engine::RectTransform&>(viewport.GetTransform()));
            scroll.SetContent(&static_cast<engine::RectTransform&>(list->GetTransform()));
            // This child gives the clearing at start something to remove; without it a count of
            // zero would prove nothing.
            engine::CreateUIObject("Stale", list); // a line left in the scene
            // The template gives a new line its Text component, which the cap test reads back.
            console->SetTextForDebugTextList({"Line", [](engine::GameObject& line) {
                engine::EnsureRectTransform(line);
                line.AddComponent<engine::Text>();
            }});
        });
        engine::SceneManager::LoadScene("Console");
        Tick();
    }

    DebugMessageConsole* console = nullptr;
    engine::GameObject* list = nullptr;
    testing_support::ScopedTimeZone zone{testing_support::SEOUL};
};

TEST_F(DebugMessageConsoleTest, WritesNothingWhileTheFlagIsOff) {
    EXPECT_EQ(console->LineCount(), 0u) << "stale lines are cleared at start";
    testing_support::LogCapture log;
    console->AddMessage("Ready");
    Tick();
    EXPECT_EQ(console->LineCount(), 0u);
    EXPECT_FALSE(game::Shorten::IsUseDebugFlag(game::DebugConst::SHOW_DEBUG_CONSOLE));

    // The static helper still reaches the log with the console flag off, under the prefix
    // "DebugMessage:".
    game::Shorten::AddDebugMessage("GameManager.GoPause");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "DebugMessage:GameManager.GoPause"));
}

TEST_F(DebugMessageConsoleTest, LinesAreStampedAndCappedOneAboveTheLimit) {
    // 09:05:07.0421 in Seoul.
    const engine::DateTime at{(1'767'225'600LL + 5 * 60 + 7) * engine::DateTime::TicksPerSecond + 421'000};
    // The base is a midnight in UTC, so 5 minutes 7 seconds later is 09:05:07 at Seoul's nine
    // hours ahead. The minute is padded to "05" but the second is printed as a bare "7", and the
    // 421'000 ticks become ".0421".
    EXPECT_EQ(DebugMessageConsole::FormatLine("Ready", at), "[09:05:7.0421] Ready");

    for (int i = 0; i < 128; ++i) console->AppendLine("line " + std::to_string(i), at);
    EXPECT_EQ(console->LineCount(), 128u);
    console->AppendLine("line 128", at);
    EXPECT_EQ(console->LineCount(), 129u) << "a list of 128 gains a 129th";
    console->AppendLine("line 129", at);
    Tick();
    EXPECT_EQ(console->LineCount(), 129u) << "then the oldest goes as each new one comes";
    const auto& lines = list->Children();
    EXPECT_EQ(lines.front()->GetComponent<engine::Text>()->GetText(), "[09:05:7.0421] line 1");
    EXPECT_EQ(lines.back()->GetComponent<engine::Text>()->GetText(), "[09:05:7.0421] line 129");
}

} // namespace
