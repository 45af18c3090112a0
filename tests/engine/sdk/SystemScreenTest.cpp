/*
 * Drives the ad and leaderboard screens with simulated taps, back key presses and frame ticks,
 * then checks how they end and whether the game below hears that input. The fixture sets up a
 * 720x1280 window, an event system and a probe component that adds up the input it sees in Update.
 * A test opens a screen, ticks so that its elements can be looked up, acts on it and ticks again
 * before it checks the result. An ad reports its end through a callback, while the leaderboard's
 * end is read from the count of open screens.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gui/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/sdk/AdScreen.h"
#include "engine/sdk/LeaderboardScreen.h"
#include "engine/sdk/RewardedAds.h"
#include "support/UiFixture.h"

namespace {

using engine::sdk::AdOutcome;
using engine::sdk::AdScreen;
using engine::sdk::LeaderboardEntry;
using engine::sdk::LeaderboardScreen;
using engine::sdk::SystemScreen;

// What the game would read of the input while a screen lies over it.
class GameInputProbe : public engine::Component {
public:
    void Update() override {
        // Adds the touches of each frame, so one touch held over several frames counts more than
        // once; the tests therefore compare the sum only with zero.
        Touches += engine::Input::TouchCount();
        Backs += engine::Input::BackKeyDown() ? 1 : 0;
    }
    int Touches = 0;
    int Backs = 0;
};

class SystemScreenTest : public testing_support::UiTest {
protected:
    SystemScreenTest() {
        SetScreen(720, 1280);
        MakeEventSystem();
        probe = &engine::CreateGameObject("Game").AddComponent<GameInputProbe>();
    }

    // The screen point of the centre of the named element of an open screen.
    glm::vec2 CentreOf(const std::string& name) {
        const auto& r = Record(name).Rect;
        return {r.X + r.Width / 2, r.Y + r.Height / 2};
    }

    AdScreen& OpenAd() {
        // The callback writes into the fixture, and the tests use the returned reference only
        // while the ad is still open.
        AdScreen& screen = AdScreen::Open([this](AdOutcome o) { outcome = o; });
        Tick();
        return screen;
    }

    GameInputProbe* probe = nullptr;
    // Empty until the ad's callback runs, which tells an ad still open from one that ended without
    // a reward.
    std::optional<AdOutcome> outcome;
};

TEST_F(SystemScreenTest, AnAdClosedBeforeTheCountdownEndsEarnsNothing) {
    OpenAd();
    // The case holds only while the countdown is longer than this second.
    Tick(60); // one second
    Tap(CentreOf("art/ui/icon_button_close.svg"));
    Tick();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->Earned);
    EXPECT_FALSE(outcome->Clicked);
    EXPECT_FALSE(SystemScreen::AnyOpen());
}

TEST_F(SystemScreenTest, TheRewardIsEarnedWhenTheCountdownEndsOnUnscaledTime) {
    engine::Time::SetTimeScale(0.0f); // a paused game does not hold the ad
    AdScreen& screen = OpenAd();
    // A tap on the card marks the ad as clicked but leaves it open: the outcome is still empty
    // after the countdown.
    Tap(CentreOf("art/ui/ad_card.svg"));
    // A countdown of 5 seconds, for example, would give 5 * 60 + 2 = 302 frames; the two spare
    // frames leave room for rounding in the summed frame times.
    Tick(static_cast<int>(AdScreen::COUNTDOWN_SECONDS * 60) + 2);
    EXPECT_TRUE(screen.IsRewardEarned());
    EXPECT_FALSE(outcome) << "earning does not close the ad by itself";
    platform->PressBack();
    Tick(2);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->Earned);
    EXPECT_TRUE(outcome->Clicked);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(SystemScreenTest, TheGameBelowGetsNoInputWhileAScreenIsOpen) {
    OpenAd();
    Tap({100, 640});
    platform->PressBack(); // closes the ad; the game does not hear it
    Tick();
    EXPECT_EQ(probe->Touches, 0);
    EXPECT_EQ(probe->Backs, 0);
    // One more frame parts the closing of the ad from the next tap, which the probe has to see.
    Tick();
    Tap({100, 640});
    EXPECT_GT(probe->Touches, 0) << "input reaches the game again once the screen is gone";
}

TEST_F(SystemScreenTest, TheSdkShowsItsAdsOnTheScreenAndReportsHowTheyEnded) {
    engine::sdk::AdScreenPresenter presenter;
    engine::sdk::AdsSdk::SetPresenter(&presenter);
    engine::sdk::RewardedAd ad("unit");
    std::vector<std::string> events;
    // Guards the event list, since the ad's callbacks may run on another thread than the test's.
    std::mutex mutex;
    auto note = [&](const char* e) {
        std::lock_guard lock(mutex);
        events.emplace_back(e);
    };
    ad.OnAdEarnedReward = [&] { note("earned"); };
    ad.OnAdClosed = [&] { note("closed"); };
    ad.Load();
    // The load has to be finished before Show, or there may be no ad to present.
    ASSERT_TRUE(engine::sdk::AdsSdk::WaitIdle());
    ad.Show();
    Tick(static_cast<int>(AdScreen::COUNTDOWN_SECONDS * 60) + 2);
    Tap(CentreOf("art/ui/icon_button_close.svg"));
    // Waits for callbacks still under way, so that the list is complete when it is compared; the
    // reward has to come before the closing.
    ASSERT_TRUE(engine::sdk::AdsSdk::WaitIdle());
    std::lock_guard lock(mutex);
    EXPECT_EQ(events, (std::vector<std::string>{"earned", "closed"}));
}

TEST(LeaderboardRows, TheBestRowsAndThePlayerInTheLastRowWhenFurtherDown) {
    std::vector<LeaderboardEntry> entries;
    // Scores fall from 100 to 89, so index and order agree: the player at index 10 has rank 11,
    // the number expected in the last row below.
    for (int i = 0; i < 12; ++i) entries.push_back({"P" + std::to_string(i), 100 - i, i == 10});
    auto rows = LeaderboardScreen::RowsToShow(entries);
    ASSERT_EQ(rows.size(), LeaderboardScreen::MAX_ROWS);
    EXPECT_EQ(rows.front().first, 1);
    EXPECT_EQ(rows.back().first, 11);
    EXPECT_TRUE(rows.back().second.IsLocalPlayer);

    // With the player third, the best rows already hold them and none is replaced, so the last row
    // carries rank 8.
    entries[10].IsLocalPlayer = false;
    entries[2].IsLocalPlayer = true;
    rows = LeaderboardScreen::RowsToShow(entries);
    EXPECT_EQ(rows.back().first, 8);
    EXPECT_EQ(LeaderboardScreen::RowsToShow({}).size(), 0u);
}

TEST_F(SystemScreenTest, TheLeaderboardClosesOnATapOrTheBackKey) {
    const std::vector<LeaderboardEntry> entries = {{"Mochi", 84, false}, {"You", 12, true}};
    LeaderboardScreen::Open(entries);
    Tick();
    EXPECT_TRUE(SystemScreen::AnyOpen());
    Record("art/ui/leaderboard_row_me.svg");
    Tap({360, 100});
    Tick();
    EXPECT_FALSE(SystemScreen::AnyOpen());

    LeaderboardScreen::Open(entries);
    Tick();
    platform->PressBack();
    Tick(2);
    EXPECT_FALSE(SystemScreen::AnyOpen());
    // Neither the back key that closed the board nor an echo of it in the following frame reached
    // the game.
    EXPECT_EQ(probe->Backs, 0);
}

// "Tap to close" keeps clear of the last of a full board's rows and on the screen, at every
// window shape and in both languages.
TEST_F(SystemScreenTest, TheCloseHintKeepsClearOfTheLastRow) {
    std::vector<LeaderboardEntry> entries;
    for (int i = 0; i < 12; ++i) entries.push_back({"Player" + std::to_string(i), 100 - i, i == 10});
    struct Shape {
        int Width, Height;
    };
    for (const Shape shape : {Shape{720, 1280}, Shape{540, 960}, Shape{480, 1000}, Shape{1280, 720}}) {
        for (auto language : {engine::SystemLanguage::English, engine::SystemLanguage::Korean}) {
            SetScreen(shape.Width, shape.Height);
            engine::Application::SetSystemLanguage(language);
            LeaderboardScreen& board = LeaderboardScreen::Open(entries);
            Tick();
            // Corner 0 gives the lower edge and corner 2 the upper one, with y growing upwards, so
            // the hint lies below the row when its top is the smaller number.
            auto bounds = [&](const std::string& path) {
                engine::GameObject* element = board.GetGameObject().FindChild(path);
                EXPECT_NE(element, nullptr) << path;
                const auto corners = engine::EnsureRectTransform(*element).GetWorldCorners();
                return std::pair<float, float>{corners[0].y, corners[2].y};
            };
            // The board is full and the player has rank 11, so the last row goes by that rank and
            // not by its place on the board.
            const auto [rowBottom, rowTop] = bounds("Row11");
            const auto [hintBottom, hintTop] = bounds("Hint");
            // The gap of 20 shrinks with the window: 960 high gives a scale of 0.75 and a gap of
            // 15, 720 high gives 0.5625 and 11.25. It does not grow above 20 in taller windows.
            const float scale = static_cast<float>(shape.Height) / 1280.0f;
            EXPECT_LE(hintTop, rowBottom - 20.0f * std::min(1.0f, scale))
                << shape.Width << "x" << shape.Height << ": the hint touches the last row";
            EXPECT_GE(hintBottom, 0.0f) << shape.Width << "x" << shape.Height;
            // Each board is closed before the next opens, so that the next shape and language
            // start with no screen open.
            platform->PressBack();
            Tick(2);
            ASSERT_FALSE(SystemScreen::AnyOpen());
        }
    }
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
}

} // namespace
