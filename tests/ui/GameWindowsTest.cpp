/*
 * Drives the booted game through its windows with simulated clicks, wheel turns and the back key,
 * then checks the energy, app state, texts, sounds, analytics events and save file that follow.
 * GameWindows boots the game with zero ad and analytics delays and waits until the loading panel
 * is gone and the first ad is loaded; tests then click elements found by their path. EnergyWindow
 * builds on it with the no-energy window already open, and two parameterised fixtures run one test
 * for each way of closing the pause and tutorial windows. Input takes effect over frames, so tests
 * tick before they look. The ad network answers on its own thread, so SettleAd alternates waiting
 * for it with ticking the game.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "engine/audio/AudioPackage.h"
#include "engine/gui/Button.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/Text.h"
#include "engine/i18n/Localization.h"
#include "engine/io/Files.h"
#include "engine/object/Find.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/RewardedAds.h"
#include "engine/time/MainThreadQueue.h"
#include "core/ObjectPoolManager.h"
#include "services/AdxManager.h"
#include "ui/GuiInitialLoading.h"
#include "ui/CommonWindowManager.h"
#include "ui/ScreenTouchEffect.h"
#include "ui/PanelGameMain.h"
#include "ui/PanelLobbyMain.h"
#include "ui/UiFormat.h"
#include "ui/WindowHeart.h"
#include "ui/WindowMoreGames.h"
#include "ui/WindowNewRecord.h"
#include "ui/WindowPause.h"
#include "ui/WindowResult.h"
#include "ui/WindowTutorial.h"

namespace {

using game::AppState;
using game::CommonWindowManager;
using Strings = std::vector<std::string>;

// Shared base of the window tests. Tests begin in the lobby with the tutorial skipped and an ad
// ready, so each one sets only the progress values it cares about.
class GameWindows : public testing_support::GameTest {
protected:
    GameWindows() {
        // The analytics and ad settings go in before Boot, so that the game starts up with them
        // and no test has to sit out a real delay.
        engine::sdk::Analytics::SetCheckDuration(0.0f);
        engine::sdk::AdsScript script;
        script.FillDelaySeconds = 0.0f;
        engine::sdk::AdsSdk::SetScript(script);
        Boot();
        engine::sdk::Analytics::WaitIdle();
        // The loading panel takes every tap until it has faded out.
        TickUntil([] {
            // Looked up again on each poll, because the loading object may not exist or may
            // already be gone. Either case counts as finished, as does a hidden panel.
            auto* loading = engine::FindObjectOfType<game::GuiInitialLoading>();
            engine::GameObject* panel = loading ? loading->GetGameObject().FindChild("Panel") : nullptr;
            return !panel || !panel->ActiveSelf();
        });
        // The first ad comes in two hops: consent on the network's thread, then the load that the
        // next frame asks for. However late either answers, the tests start with the ad loaded.
        TickUntil([] {
            engine::sdk::AdsSdk::WaitIdle();
            // The manager, its ad and the ad's loaded state are tested in that order, so a poll
            // made before any of them exists just returns false and another frame runs.
            auto* adx = game::AdxManager::Instance();
            return adx && adx->rewardedAd && adx->rewardedAd->IsLoaded();
        });
        SkipTutorial();
    }
    ~GameWindows() override {
        // Detaches whatever presenter a test installed, since such a presenter can be a local of
        // the test body. The waits then let pending ad and analytics work finish before the base
        // fixture is torn down.
        engine::sdk::AdsSdk::SetPresenter(nullptr);
        engine::sdk::AdsSdk::WaitIdle();
        engine::sdk::Analytics::WaitIdle();
    }

    static CommonWindowManager& Windows() { return *CommonWindowManager::Instance(); }

    // Returns the first open window that is a T or derives from it, or nullptr when there is none.
    // Tests use the null result to prove that a window has closed.
    template <typename T>
    static T* Open() {
        for (auto* window : Windows().OpenedWindows())
            if (auto* typed = dynamic_cast<T*>(window)) return typed;
        return nullptr;
    }

    static engine::GameObject& Child(engine::Component& of, const std::string& path) {
        engine::GameObject* child = of.GetGameObject().FindChild(path);
        EXPECT_NE(child, nullptr) << path;
        return *child;
    }
    static std::string TextAt(engine::Component& of, const std::string& path) {
        return Child(of, path).GetComponent<engine::Text>()->GetText();
    }

    // A real click: the mouse goes down and up over the middle of the element.
    void Click(engine::GameObject& element) {
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre whatever the
        // size or anchoring of the element.
        const auto corners = engine::EnsureRectTransform(element).GetWorldCorners();
        const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        platform->PressMouse(centre);
        // Press and release need a frame each: the game has to see the button down in one frame
        // and up in a later one to count a click.
        Tick();
        platform->ReleaseMouse(centre);
        Tick();
    }
    void Click(engine::Component& of, const std::string& path) { Click(Child(of, path)); }

    game::PanelLobbyMain& Lobby() { return *engine::FindObjectOfType<game::PanelLobbyMain>(); }

    // The analytics events sent so far, by name.
    Strings Events() {
        // Waits for pending events to be written before the file is read; without it the newest
        // events could be missing from the list.
        engine::sdk::Analytics::WaitIdle();
        Strings names;
        for (const auto& e : engine::sdk::Analytics::ReadEvents(engine::sdk::Analytics::EventsPath()))
            names.push_back(e.Name);
        return names;
    }
    // Events sent since a test took its baseline count. With a skip of 2 and five events in the
    // file, the last three come back. The skip is capped at the list's size, so the start never
    // passes the end and a shorter list gives an empty result.
    Strings EventsAfter(size_t skip) {
        Strings all = Events();
        return Strings(all.begin() + static_cast<long>(std::min(skip, all.size())), all.end());
    }
    // Counts over the whole run of the test, not since the last call. Tests that need a difference
    // take the count before the action and subtract it.
    int Played(const std::string& sound) {
        const auto played = SoundsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), sound));
    }

    // Lets the ad network's thread answer and the game take the result.
    void SettleAd(int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            engine::sdk::AdsSdk::WaitIdle();
            Tick();
        }
    }
};

// ---- Lobby ----

TEST_F(GameWindows, StartWithoutEnergyOpensTheEnergyWindowAndSpendsNothing) {
    Progress().Energy = 0;
    // Booting has already sent events, so the count is taken here and only what the click adds is
    // compared.
    const size_t before = Events().size();
    Click(Lobby(), "Start");
    EXPECT_NE(Open<game::WindowHeart>(), nullptr);
    EXPECT_EQ(Progress().Energy, 0);
    EXPECT_EQ(Game().GetAppState(), AppState::Lobby);
    EXPECT_FALSE(game::CoreManager::Instance()->IsSavingProcess());
    // The start button plays no click sound of its own. EnergyWindow's tests rely on this when
    // they expect a total of one click or none.
    EXPECT_EQ(Played("UI_General_Touch"), 0);
    EXPECT_EQ(EventsAfter(before), (Strings{"ClickStartGame"}));
}

TEST_F(GameWindows, StartWithOneEnergySpendsItStartsTheGameAndSaves) {
    Progress().Energy = 1;
    const size_t before = Events().size();
    Click(Lobby(), "Start");
    EXPECT_EQ(Progress().Energy, 0);
    EXPECT_EQ(Game().GetAppState(), AppState::Game);
    EXPECT_EQ(Windows().OpenedWindows().size(), 0u);
    EXPECT_EQ(EventsAfter(before), (Strings{"ClickStartGame"}));
    // The save is not expected on disk in the frame of the click, so a few frames run before the
    // file is read back.
    Tick(3);
    const auto saved =
        game::GameProgressData::FromJsonText(engine::Files::ReadAll(folder.Path() + "/save.json").value_or(""));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved.Value->Energy, 0);
}

TEST_F(GameWindows, TheLobbyShowsTheRecordTheHeartsAndTheCountdownOrTheStartCaption) {
    engine::Localization::SetCurrentLanguage("English");
    // The half metre is there to show that the lobby drops the fraction: 37.5 must read 37m, not
    // 38m.
    Progress().MaxHeight = 37.5;
    Progress().Energy = 5;
    Game().SetAppState(AppState::Lobby);
    Tick(2);
    EXPECT_EQ(TextAt(Lobby(), "Record"), "37m");
    EXPECT_EQ(TextAt(Lobby(), "Hearts/Count"), "5");
    EXPECT_EQ(TextAt(Lobby(), "Start/Caption"), engine::Localization::GetTranslation("Button/start"));
    Progress().Energy = 2;
    // A charge period takes ten minutes and starts counting now, so the caption has the full 10:00
    // left. The check against the progress object proves the source of the text, the literal one
    // its format.
    Progress().LastChargeEnergyTime = engine::DateTime::Now();
    Tick();
    EXPECT_EQ(TextAt(Lobby(), "Hearts/Count"), "2");
    EXPECT_EQ(TextAt(Lobby(), "Start/Caption"), Progress().GetRemainChargeTimeString());
    EXPECT_EQ(TextAt(Lobby(), "Start/Caption"), "10:00");
}

// A clock set back takes energy below zero; the lobby and the energy window must cope.
TEST_F(GameWindows, EnergyBelowZeroShowsItsCountAndTheStartOpensTheEnergyWindow) {
    Progress().Energy = -4;
    // The last charge lies 300 seconds in the future. Added to the 600 seconds of a charge period,
    // that leaves 900 seconds, shown as 15:00.
    Progress().LastChargeEnergyTime = engine::DateTime::Now().AddSeconds(300);
    Tick();
    EXPECT_EQ(TextAt(Lobby(), "Hearts/Count"), "-4");
    EXPECT_EQ(TextAt(Lobby(), "Start/Caption"), "15:00");
    const auto* count = Child(Lobby(), "Hearts/Count").GetComponent<engine::Text>();
    // The minus sign makes the text wider than a plain digit, so its natural width is compared
    // with the width of the text's own rectangle.
    EXPECT_LE(count->PreferredWidth(), engine::EnsureRectTransform(Child(Lobby(), "Hearts/Count")).GetRect().Width)
        << "the count keeps to its line";

    Click(Lobby(), "Start");
    auto* window = Open<game::WindowHeart>();
    ASSERT_NE(window, nullptr);
    // The window closes by itself once a recharge adds a point. These frames show that a negative
    // count does not set that off.
    Tick(3);
    EXPECT_EQ(Open<game::WindowHeart>(), window) << "still no energy: the window stays";
    EXPECT_EQ(TextAt(*window, "Panel/Time"), "15:00");
    EXPECT_EQ(Progress().Energy, -4);
    EXPECT_EQ(Game().GetAppState(), AppState::Lobby);
}

TEST_F(GameWindows, MoreGamesShowsTheConfiguredBannersAndEachOpensItsStorePage) {
    auto ids = std::array<std::string, game::WindowMoreGames::SLOT_COUNT>{};
    for (size_t i = 0; i < ids.size(); ++i) ids[i] = game::WindowMoreGames::GetAppId(static_cast<int>(i));
    // Slots count from 0 but the banner objects from 1, so index 2 here is Banner3 below, and
    // ids[0] belongs to Banner1.
    ids[2] = "";
    game::WindowMoreGames::SetAppIds(ids);
    // The baseline comes before the click on the lobby button, so the expected list holds both
    // that click and the banner's.
    const size_t before = Events().size();
    Click(Lobby(), "MoreGames");
    auto* window = Open<game::WindowMoreGames>();
    ASSERT_NE(window, nullptr);
    Tick();
    EXPECT_FALSE(Child(*window, "Panel/Scroll/Content/Banner3").ActiveSelf());
    EXPECT_TRUE(Child(*window, "Panel/Scroll/Content/Banner1").ActiveSelf());
    Click(*window, "Panel/Scroll/Content/Banner1");
    EXPECT_EQ(EventsAfter(before), (Strings{"ClickMoreGames", "ClickBanner" + ids[0]}));
    ASSERT_FALSE(platform->OpenedUrls.empty());
    EXPECT_EQ(platform->OpenedUrls.back(), std::string(game::WindowMoreGames::STORE_LINK_PREFIX) + ids[0]);
    EXPECT_EQ(Played("UI_General_Touch"), 0) << "banners and the more-games button play no click";
    // The ids are set through static functions and so outlast this window and this test. They are
    // put back for the tests that follow.
    game::WindowMoreGames::ResetAppIds();

    platform->PressBack();
    Tick();
    EXPECT_EQ(Open<game::WindowMoreGames>(), nullptr);
    platform->PressBack(); // nothing happens in the lobby
    Tick();
    EXPECT_EQ(Windows().OpenedWindows().size(), 0u);
    EXPECT_EQ(Game().GetAppState(), AppState::Lobby);
}

// The mouse wheel over More Games' list brings the last banner into view, never scrolls past the
// list's ends, and does nothing away from the list.
TEST_F(GameWindows, TheMouseWheelScrollsMoreGamesToItsLastBannerAndBack) {
    Click(Lobby(), "MoreGames");
    auto* window = Open<game::WindowMoreGames>();
    ASSERT_NE(window, nullptr);
    Tick(20); // the pop-in settles
    engine::RectTransform& view = engine::EnsureRectTransform(Child(*window, "Panel/Scroll"));
    const std::string last = "Panel/Scroll/Content/Banner" + std::to_string(game::WindowMoreGames::SLOT_COUNT);
    auto bounds = [](engine::GameObject& element) {
        const auto corners = engine::EnsureRectTransform(element).GetWorldCorners();
        return std::pair<float, float>{corners[0].y, corners[2].y}; // bottom, top in screen pixels
    };
    // An element is in view when it lies wholly between the bottom and top edges of the list. The
    // half pixel of slack absorbs rounding in the layout.
    auto inView = [&](const std::string& path) {
        const auto [bottom, top] = bounds(Child(*window, path));
        const auto [viewBottom, viewTop] = bounds(view.GetGameObject());
        return bottom >= viewBottom - 0.5f && top <= viewTop + 0.5f;
    };
    const auto corners = view.GetWorldCorners();
    const glm::vec2 overList = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    ASSERT_FALSE(inView(last)) << "the last banner starts below the fold";
    const float topBefore = bounds(Child(*window, "Panel/Scroll/Content")).second;

    // Away from the list the wheel moves nothing.
    platform->TurnWheel({2.0f, 2.0f}, -3.0f);
    Tick();
    EXPECT_FLOAT_EQ(bounds(Child(*window, "Panel/Scroll/Content")).second, topBefore);

    // Negative turns scroll down. The limit of 40 makes a list that never reaches its last banner
    // fail the check below instead of looping for ever.
    int turns = 0;
    while (!inView(last) && turns < 40) {
        platform->TurnWheel(overList, -1.0f);
        Tick();
        ++turns;
    }
    EXPECT_TRUE(inView(last)) << "after " << turns << " notches down";
    EXPECT_GT(turns, 1) << "one notch is a step, not the whole list";
    // Ten more notches at once push past the end. The normalized position is 0 at the bottom and 1
    // at the top, so an overshoot would show up as a value outside that range.
    platform->TurnWheel(overList, -10.0f);
    Tick(5);
    auto* scroll = Child(*window, "Panel/Scroll").GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-3f) << "held at the bottom end";
    EXPECT_TRUE(inView(last));

    platform->TurnWheel(overList, 40.0f);
    Tick(5);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-3f) << "back at the top, and no further";
    EXPECT_TRUE(inView("Panel/Scroll/Content/Banner1"));
}

TEST_F(GameWindows, TheRankingButtonReportsItsClickAndTheQuitQuestionsYesQuits) {
    const size_t before = Events().size();
    Click(Lobby(), "Ranking");
    EXPECT_EQ(EventsAfter(before), (Strings{"ClickRanking"}));
    EXPECT_EQ(Played("UI_General_Touch"), 0);

    Windows().ShowApplicationQuitDialogue();
    // The newest window is last in the list, so this is the quit question just opened.
    auto* popup = Windows().OpenedWindows().back();
    Click(*popup, "Panel/Yes");
    Tick(2);
    EXPECT_EQ(platform->QuitCalls, 1);
}

TEST_F(GameWindows, ATouchEffectShowsUnderItsParentWithAClickAndGoesBackToThePoolAfterTwoSeconds) {
    auto* pool = game::ObjectPoolManager::Instance();
    engine::GameObject* effect = pool->Get("ScreenTouchEffect");
    ASSERT_NE(effect, nullptr);
    auto* touch = effect->GetComponent<game::ScreenTouchEffect>();
    ASSERT_NE(touch, nullptr);
    auto& parent = *engine::FindObjectOfType<game::PanelLobbyMain>();
    // Pooled objects can carry state from an earlier use. The odd scale is set first so that the
    // check for 1 below proves that Use resets it.
    effect->GetTransform().SetLocalScale(glm::vec3(3.0f));
    touch->Use(&parent.GetGameObject());
    EXPECT_TRUE(effect->ActiveInHierarchy());
    EXPECT_EQ(effect->Parent(), &parent.GetGameObject());
    EXPECT_EQ(effect->GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(Played("UI_General_Touch"), 1);
    EXPECT_TRUE(touch->Occupied());
    // The two checks bracket the effect's lifetime: it is still in use after 110 frames and back
    // in the pool by frame 130.
    Tick(110);
    EXPECT_TRUE(touch->Occupied());
    Tick(20);
    EXPECT_FALSE(touch->Occupied());
}

// ---- The energy window ----

class EnergyWindow : public GameWindows {
protected:
    EnergyWindow() {
        // No energy and a charge period that starts now: Start must open the window, and the
        // countdown has its full 600 seconds to run.
        Progress().Energy = 0;
        Progress().LastChargeEnergyTime = engine::DateTime::Now();
        Click(Lobby(), "Start");
        window = Open<game::WindowHeart>();
        EXPECT_NE(window, nullptr);
        // The window is destroyed when it closes, after which the raw pointer may not be used. The
        // handle turns false at that point, so tests check it to learn whether the window is still
        // there.
        handle = engine::MakeRef(window);
        // Taken after the click on Start, so ClickStartGame is not part of what the tests compare.
        eventsBefore = Events().size();
        // Music has to be playing before an ad is watched, otherwise the tests could not tell a
        // pause and resume from silence.
        engine::AudioPackage::StartPlaylist("LobbyBGM");
    }

    game::WindowHeart* window = nullptr;
    engine::Ref<game::WindowHeart> handle;
    size_t eventsBefore = 0;
};

TEST_F(EnergyWindow, TheWaitButtonOnlyClosesIt) {
    EXPECT_EQ(TextAt(*window, "Panel/Time"), "10:00");
    Click(*window, "Panel/Wait");
    Tick();
    EXPECT_FALSE(handle);
    EXPECT_EQ(Played("UI_General_Touch"), 1);
    EXPECT_EQ(Progress().Energy, 0);
    EXPECT_EQ(Game().GetAppState(), AppState::Lobby);
}

TEST_F(EnergyWindow, ItClosesByItselfWhenTheRechargeAddsAPoint) {
    // Exactly one charge period passes, which lifts the energy from 0 to 1.
    clock.Advance(600.0);
    Tick(3);
    EXPECT_FALSE(handle);
    EXPECT_EQ(Progress().Energy, 1);
    EXPECT_EQ(Game().GetAppState(), AppState::Lobby);
}

TEST_F(EnergyWindow, AnEarnedAdGrantsEnergyStartsAGameAndSavesAtOnce) {
    Click(*window, "Panel/WatchAd");
    SettleAd();
    EXPECT_FALSE(handle);
    // 0 + 3 from the ad - 1 for the game that starts.
    EXPECT_EQ(Progress().Energy, 2);
    EXPECT_EQ(Game().GetAppState(), AppState::Game);
    EXPECT_EQ(EventsAfter(eventsBefore), (Strings{"ClickBanner_Heart", "ClickBanner_Heart_Result_True"}));
    // The reward is written without waiting for the game's next save.
    Tick(2);
    auto saved = game::GameProgressData::FromJsonText(engine::Files::ReadAll(folder.Path() + "/save.json").value_or(""));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved.Value->Energy, 2);
}

TEST_F(EnergyWindow, AnAdClosedWithoutItsRewardResumesTheMusicAndKeepsTheWindow) {
    // Works on a copy of the current script, so the zero fill delay set by the fixture stays in
    // force.
    engine::sdk::AdsScript script = engine::sdk::AdsSdk::Script();
    // The second flag says whether the reward was earned; with it false no energy is granted. The
    // test that closes its ad by hand passes true there and gets the reward.
    script.Outcome = {false, false};
    engine::sdk::AdsSdk::SetScript(script);
    Click(*window, "Panel/WatchAd");
    SettleAd();
    EXPECT_TRUE(handle);
    EXPECT_TRUE(engine::AudioPackage::IsPlaylistPlaying());
    EXPECT_EQ(Progress().Energy, 0);
    EXPECT_EQ(EventsAfter(eventsBefore), (Strings{"ClickBanner_Heart", "ClickBanner_Heart_Result_False"}));
    EXPECT_EQ(Played("UI_General_Touch"), 0) << "the watch-ad button plays no click";
}

TEST_F(EnergyWindow, NoAdReadyReportsFalseAtOnceAndKeepsTheWindow) {
    engine::sdk::AdsScript script = engine::sdk::AdsSdk::Script();
    script.LoadErrorCode = 3;
    engine::sdk::AdsSdk::SetScript(script);
    // The loaded ad is used up by one earned showing; the next load fails.
    Click(*window, "Panel/WatchAd");
    SettleAd();
    // The earned ad started a game and closed the window. Going back to the lobby with no energy
    // lets Start open a new one, now with no ad loaded.
    Game().SetAppState(AppState::Lobby);
    Progress().Energy = 0;
    Tick(2);
    Click(Lobby(), "Start");
    window = Open<game::WindowHeart>();
    ASSERT_NE(window, nullptr);
    // The handle and the event count from the constructor belong to the first window, so both are
    // taken again for the new one.
    handle = engine::MakeRef(window);
    eventsBefore = Events().size();
    engine::AudioPackage::StartPlaylist("LobbyBGM");
    Click(*window, "Panel/WatchAd");
    // Checked without SettleAd: with no ad to show, the false result has to arrive within the
    // click itself.
    EXPECT_TRUE(engine::AudioPackage::IsPlaylistPlaying());
    EXPECT_TRUE(handle);
    EXPECT_EQ(Progress().Energy, 0);
    EXPECT_EQ(EventsAfter(eventsBefore), (Strings{"ClickBanner_Heart", "ClickBanner_Heart_Result_False"}));
}

TEST_F(EnergyWindow, AShownAdThatFailsToShowResumesTheMusic) {
    engine::sdk::AdsScript script = engine::sdk::AdsSdk::Script();
    script.FailToShow = true;
    engine::sdk::AdsSdk::SetScript(script);
    // The music paused for the ad comes back although no result follows.
    Click(*window, "Panel/WatchAd");
    SettleAd();
    EXPECT_TRUE(engine::AudioPackage::IsPlaylistPlaying());
    EXPECT_TRUE(handle);
    EXPECT_EQ(EventsAfter(eventsBefore), (Strings{"ClickBanner_Heart"}));
}

TEST_F(EnergyWindow, ClosedWhileItsAdShowsTheRewardStillCountsAndTheGameStarts) {
    // The ad's overlay stays up until closed by hand.
    struct HeldAd : engine::sdk::AdPresenter {
        std::function<void(engine::sdk::AdOutcome)> Close;
        // Keeps the callback and returns at once. As far as the game can tell the ad is on screen
        // until the test calls Close.
        void Present(const std::string&, std::function<void(engine::sdk::AdOutcome)> onClosed) override {
            Close = std::move(onClosed);
        }
    } presenter;
    engine::sdk::AdsSdk::SetPresenter(&presenter);
    Click(*window, "Panel/WatchAd");
    SettleAd();
    ASSERT_TRUE(presenter.Close);
    EXPECT_FALSE(engine::AudioPackage::IsPlaylistPlaying()) << "paused while the ad shows";
    // The lobby's recharge adds a point while the ad shows: the window closes and is freed.
    clock.Advance(600.0);
    Tick(3);
    EXPECT_FALSE(handle);
    EXPECT_EQ(Progress().Energy, 1);

    presenter.Close({false, true});
    SettleAd();
    // The presenter is a local object, so it is detached before the test body ends.
    engine::sdk::AdsSdk::SetPresenter(nullptr);
    // The game that starts may already have switched to its own playlist, so either the music is
    // playing again or the in-game list has taken over.
    EXPECT_TRUE(engine::AudioPackage::IsPlaylistPlaying() || engine::AudioPackage::CurrentPlaylist() == "InGameBGM");
    // One point from the recharge, three from the ad, less one for the game that starts, which
    // makes 3.
    EXPECT_EQ(Progress().Energy, 1 + 3 - 1);
    EXPECT_EQ(Game().GetAppState(), AppState::Game);
    EXPECT_EQ(EventsAfter(eventsBefore), (Strings{"ClickBanner_Heart", "ClickBanner_Heart_Result_True"}));
}

// ---- After a game ----

TEST(HeightText, WholeMetresWithTheFractionDropped) {
    EXPECT_EQ(game::UiFormat::Height(0.0), "0m");
    EXPECT_EQ(game::UiFormat::Height(14.0), "14m");
    EXPECT_EQ(game::UiFormat::Height(13.5), "13m");
    EXPECT_EQ(game::UiFormat::Height(12.9), "12m");
    EXPECT_EQ(game::UiFormat::Height(37.5), "37m");
}

TEST_F(GameWindows, TheResultWindowShowsTheHeightAndTheAnimalsStackedAndOkReturnsToTheLobby) {
    engine::Localization::SetCurrentLanguage("English");
    // A best of 100 keeps the 14 metres reached here from being a record, which would open the
    // new-record window instead.
    Progress().MaxHeight = 100.0;
    StartGame();
    // Each landing adds 2 metres by default, so seven give 14m and seven stacked animals.
    for (int i = 0; i < 7; ++i) Land();
    Miss();
    // The window does not open in the frame of the miss, so the test ticks until it appears.
    TickUntil([] { return GameWindows::Open<game::WindowResult>() != nullptr; });
    auto* result = Open<game::WindowResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(TextAt(*result, "Panel/Height"), "14m");
    EXPECT_EQ(TextAt(*result, "Panel/Friends"),
              engine::Localization::GetTranslation("Common/msg_4", {{"{n}", "7"}}));
    // Guards against a translation without the placeholder: both sides above would then agree
    // although the number is missing.
    EXPECT_NE(TextAt(*result, "Panel/Friends").find('7'), std::string::npos);
    EXPECT_EQ(Played("BGM_InGame_Normal_Result"), 1);
    Click(*result, "Panel/Ok");
    Tick(2);
    EXPECT_EQ(Game().GetAppState(), AppState::Lobby);
    EXPECT_EQ(Open<game::WindowResult>(), nullptr);
}

TEST_F(GameWindows, AFractionalHeightShowsItsWholeMetresAndTheBackKeyClosesWithoutReturning) {
    Progress().MaxHeight = 100.0;
    // Three landings of 4.5 metres make 13.5, which has to read 13m.
    Game().ShowAnimalHeight = 4.5f;
    StartGame();
    for (int i = 0; i < 3; ++i) Land();
    Miss();
    TickUntil([] { return GameWindows::Open<game::WindowResult>() != nullptr; });
    auto* result = Open<game::WindowResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(TextAt(*result, "Panel/Height"), "13m");
    platform->PressBack();
    Tick(3);
    EXPECT_EQ(Open<game::WindowResult>(), nullptr);
    EXPECT_EQ(Game().GetAppState(), AppState::Game) << "no return until the player taps";
    Tap();
    Tick(2);
    EXPECT_EQ(Game().GetAppState(), AppState::Lobby);
}

TEST_F(GameWindows, ANewRecordShowsTheRecord) {
    // Two landings reach 4 metres, which beats the best of 1, so the record window opens in place
    // of the result window.
    Progress().MaxHeight = 1.0;
    StartGame();
    Land();
    Land();
    Miss();
    TickUntil([] { return GameWindows::Open<game::WindowNewRecord>() != nullptr; });
    auto* record = Open<game::WindowNewRecord>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(TextAt(*record, "Panel/Height"), "4m");
    EXPECT_EQ(Played("BGM_InGame_Record_Result"), 1);
}

// ---- Pause ----

enum class PauseEnd { GiveUp, Continue, BackKey, BackButton };

class PauseWindow : public GameWindows, public ::testing::WithParamInterface<PauseEnd> {};

// Runs once for each PauseEnd value. Opening the window stops game time, and whichever way it
// closes must set the scale back to 1, or play would stay frozen.
TEST_P(PauseWindow, EveryWayOfClosingItRestoresTheTimeScale) {
    StartGame();
    auto* panel = engine::FindObjectOfType<game::PanelGameMain>();
    ASSERT_NE(panel, nullptr);
    Click(*panel, "IgnoreTouch/Pause");
    auto* pause = Open<game::WindowPause>();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // The stack holds one entry before the player has dropped anything. A tap that went through
    // the button to the game would change that.
    EXPECT_EQ(Game().StackedAnimals().size(), 1u) << "the press on the pause button dropped nothing";
    // Taken after the pause button was pressed, so a sound from that press cannot count towards
    // the closing one.
    const int clicksBefore = Played("UI_General_Touch");
    switch (GetParam()) {
    case PauseEnd::GiveUp: Click(*pause, "Panel/GiveUp"); break;
    case PauseEnd::Continue: Click(*pause, "Panel/Continue"); break;
    case PauseEnd::BackKey:
        platform->PressBack();
        Tick();
        break;
    case PauseEnd::BackButton: Click(*pause, "Panel/Back"); break;
    }
    Tick(2);
    EXPECT_EQ(Open<game::WindowPause>(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // Only the window's two choices, giving up and continuing, play a click; both ways back are
    // silent. Giving up is also the only one that leaves the game for the lobby.
    const bool withSound = GetParam() == PauseEnd::GiveUp || GetParam() == PauseEnd::Continue;
    EXPECT_EQ(Played("UI_General_Touch") - clicksBefore, withSound ? 1 : 0);
    EXPECT_EQ(Game().GetAppState(), GetParam() == PauseEnd::GiveUp ? AppState::Lobby : AppState::Game);
}

// A new PauseEnd value is tested only once it is listed here, and it needs its own case in the
// switch above.
INSTANTIATE_TEST_SUITE_P(Ends, PauseWindow,
                         ::testing::Values(PauseEnd::GiveUp, PauseEnd::Continue, PauseEnd::BackKey, PauseEnd::BackButton));

TEST_F(GameWindows, TheBackKeyInPlayOpensThePauseWindowAndThePauseButtonOutsidePlayDoesNothing) {
    StartGame();
    platform->PressBack();
    Tick();
    EXPECT_NE(Open<game::WindowPause>(), nullptr);
    platform->PressBack();
    Tick();
    EXPECT_EQ(Open<game::WindowPause>(), nullptr);

    // The miss ends play while the panel is still there. The same button must now open no window
    // and play no sound.
    Miss();
    auto* panel = engine::FindObjectOfType<game::PanelGameMain>();
    const int clicks = Played("UI_General_Touch");
    Click(*panel, "IgnoreTouch/Pause");
    EXPECT_EQ(Open<game::WindowPause>(), nullptr);
    EXPECT_EQ(Played("UI_General_Touch"), clicks);
}

// ---- Tutorial ----

enum class TutorialEnd { Ok, BackKey, BackButton };

class TutorialWindow : public GameWindows, public ::testing::WithParamInterface<TutorialEnd> {};

TEST_P(TutorialWindow, TheFirstGameHoldsPlayUntilItClosesAndOnlyOkClicks) {
    // Undoes the fixture's skip for tutorial 1, so that entering the game opens its window.
    Progress().SetCompleteTutorial(1, false);
    Game().SetAppState(AppState::Game);
    Tick(2);
    auto* tutorial = Open<game::WindowTutorial>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    const int clicksBefore = Played("UI_General_Touch");
    switch (GetParam()) {
    case TutorialEnd::Ok: Click(*tutorial, "Panel/Ok"); break;
    case TutorialEnd::BackKey:
        platform->PressBack();
        Tick();
        break;
    case TutorialEnd::BackButton: Click(*tutorial, "Panel/Back"); break;
    }
    Tick();
    EXPECT_EQ(Open<game::WindowTutorial>(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // The Ok button clicks; the back key and the back button close the window in silence.
    EXPECT_EQ(Played("UI_General_Touch") - clicksBefore, GetParam() == TutorialEnd::Ok ? 1 : 0);
    EXPECT_EQ(Game().GetAppState(), AppState::Game);
    EXPECT_EQ(Game().GameState(), game::GameState::Playing);
    WaitForSwing(); // play goes on: the crane comes down and swings
}

// As with the pause window, a new way of closing has to be added both to this list and to the
// switch.
INSTANTIATE_TEST_SUITE_P(Ends, TutorialWindow,
                         ::testing::Values(TutorialEnd::Ok, TutorialEnd::BackKey, TutorialEnd::BackButton));

// ---- The in-game panel ----

TEST_F(GameWindows, TheInGamePanelShowsTheHeightAndTheBestWhichFollowsANewRecord) {
    Progress().MaxHeight = 3.5;
    StartGame();
    auto* panel = engine::FindObjectOfType<game::PanelGameMain>();
    ASSERT_NE(panel, nullptr);
    // Reads both labels anew on each call, so every comparison sees the panel as it is after the
    // latest frame.
    const auto texts = [&] { return Strings{TextAt(*panel, "Height"), TextAt(*panel, "Best")}; };
    EXPECT_EQ(texts(), (Strings{"0m", "3m"}));
    // The first landing reaches 2 metres, below the best of 3.5, so only the height changes. The
    // second reaches 4 and passes it, and from there both labels rise together.
    Land();
    Tick();
    EXPECT_EQ(texts(), (Strings{"2m", "3m"}));
    Land();
    Tick();
    EXPECT_EQ(texts(), (Strings{"4m", "4m"})) << "the record is raised before the panel hears of it";
    Land();
    Tick();
    EXPECT_EQ(texts(), (Strings{"6m", "6m"}));
}

} // namespace
