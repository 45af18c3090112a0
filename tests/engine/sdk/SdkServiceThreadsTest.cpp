/*
 * Runs the SDK services on their own threads and checks what they do to files and which thread
 * hears the answer. Analytics checks, sign-ins and leaderboard calls follow one path: the call
 * hands work over, WaitIdle waits until the service's thread is done, and Tick runs the frame that
 * delivers completions on the main thread. Ad and consent handlers are different, as they run
 * without a Tick on the SDK's thread, so their tests share state through atomics or a mutex. Files
 * go to a temporary folder set as the persistent data path, which has to be set again, along with
 * Activate, after RestartEngine.
 */
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/io/Files.h"
#include "engine/io/TempFolder.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/GamesService.h"
#include "engine/sdk/RewardedAds.h"
#include "engine/sdk/SdkThread.h"
#include "engine/system/Application.h"

namespace {

using engine::sdk::AdsScript;
using engine::sdk::AdsSdk;
using engine::sdk::Analytics;
using engine::sdk::GamesService;
using engine::sdk::RewardedAd;

class SdkServiceThreads : public testing_support::EngineTest {
protected:
    // The member folder is built before this body runs, so its path is valid here even though it
    // is declared below. Tests in derived fixtures can therefore rely on the data path from their
    // own constructors on.
    SdkServiceThreads() { engine::Application::SetPersistentDataPath(folder.Path()); }
    testing_support::TempFolder folder;
};

// The task for 2 is posted first but is due 0.05 seconds later, so the order {1, 2} shows that due
// time decides, not posting order. The plain vector needs no lock: the caller reads it after
// WaitIdle, which also has to wait for the delayed task.
TEST(SdkThreads, RunsWorkInDueOrderOffTheCallersThread) {
    engine::sdk::SdkThread thread("Test");
    std::vector<int> order;
    std::atomic<bool> offThread{true};
    const auto caller = std::this_thread::get_id();
    thread.Post([&] { order.push_back(2); }, 0.05f);
    thread.Post([&] {
        order.push_back(1);
        offThread = offThread && std::this_thread::get_id() != caller;
    });
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(offThread);
    thread.Stop();
    thread.Post([&] { order.push_back(3); }); // starts again after a stop
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(order.back(), 3);
}

// WaitIdle and Tick are two separate steps here. After the first the answer exists but is still
// queued, so the vector is empty; the frame then calls the handler, and the thread check inside it
// runs on the main thread.
TEST_F(SdkServiceThreads, AnalyticsAnswerArrivesOnTheMainThreadInAFrame) {
    Analytics::SetDependencyStatus(engine::sdk::DependencyStatus::UnavailableMissing);
    std::vector<engine::sdk::DependencyStatus> answers;
    const auto mainThread = std::this_thread::get_id();
    Analytics::CheckAndFixDependenciesAsync([&](engine::sdk::DependencyStatus s) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        answers.push_back(s);
    });
    ASSERT_TRUE(Analytics::WaitIdle());
    EXPECT_TRUE(answers.empty()) << "handed over, never called on the client's thread";
    Tick();
    EXPECT_EQ(answers, (std::vector{engine::sdk::DependencyStatus::UnavailableMissing}));
}

// No wait stands between LogEvent and ReadEvents, so a line has to be readable once LogEvent has
// returned. The torn text has neither a closing brace nor a line end, which is why the reader
// finds two events instead of three. The quoted note checks that escaping survives the way out and
// back.
TEST_F(SdkServiceThreads, AnalyticsEventsAreJsonLinesAndATornLastLineIsSkipped) {
    Analytics::LogEvent("ClickStartGame");
    Analytics::LogEvent("Custom", {{"mode", "solo"}, {"note", "a \"quoted\" line"}});
    const std::string path = Analytics::EventsPath();
    EXPECT_EQ(path, folder.File("analytics.jsonl"));
    { std::ofstream(path, std::ios::app) << "{\"event\": \"Torn"; }

    const auto events = Analytics::ReadEvents(path);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Name, "ClickStartGame");
    EXPECT_TRUE(events[0].Parameters.empty());
    EXPECT_EQ(events[1].Name, "Custom");
    ASSERT_EQ(events[1].Parameters.size(), 2u);
    EXPECT_EQ(events[1].Parameters[1].Value, "a \"quoted\" line");
    // The next event starts on a line of its own after a torn one.
    Analytics::LogEvent("After");
    const auto after = Analytics::ReadEvents(path);
    // Three means that the torn text cost no further event. Had "After" been appended straight
    // behind it, both would share one broken line and the count would stay at 2.
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[2].Name, "After");
}

TEST_F(SdkServiceThreads, AFullEventsFileMakesWayForANewOneAndKeepsOnePrevious) {
    const std::string path = Analytics::EventsPath();
    const std::string previous = folder.File("analytics.jsonl.1");
    // Lines that fill the file up to just below its bound.
    const std::string filler = "{\"event\": \"Filler\"}\n";
    // The filler line is 20 bytes, so the loop ends 41 to 60 bytes below the bound. The named line
    // then adds 23 bytes for "FirstFull", leaving 18 to 37 bytes free: room for a short event, but
    // not for one with a note of 100 characters. The name comes last so that back() tells which
    // filling a file came from.
    const auto fill = [&](const char* name) {
        std::string text;
        while (text.size() + filler.size() < Analytics::MaxEventsFileBytes - 40) text += filler;
        text += std::string("{\"event\": \"") + name + "\"}\n";
        engine::Files::WriteAll(path, text);
        return text;
    };
    fill("FirstFull");
    Analytics::LogEvent("Fits");
    EXPECT_FALSE(engine::Files::Exists(previous)) << "a line that fits goes on the file";
    Analytics::LogEvent("Overflows", {{"note", std::string(100, 'x')}});
    // The event that did not fit opens the new file, while the old one moves whole, with "Fits"
    // still its last line. No event is lost or split between the two.
    const auto moved = Analytics::ReadEvents(previous);
    ASSERT_FALSE(moved.empty());
    EXPECT_EQ(moved.back().Name, "Fits");
    const auto current = Analytics::ReadEvents(path);
    ASSERT_EQ(current.size(), 1u);
    EXPECT_EQ(current[0].Name, "Overflows");

    // Only one previous file is kept: the next full file replaces it.
    fill("SecondFull");
    Analytics::LogEvent("Overflows again", {{"note", std::string(100, 'x')}});
    // The last event is now "SecondFull" and no longer "Fits", so the earlier previous file was
    // replaced, not appended to.
    EXPECT_EQ(Analytics::ReadEvents(previous).back().Name, "SecondFull");
    EXPECT_EQ(Analytics::ReadEvents(path).size(), 1u);
    EXPECT_LE(std::filesystem::file_size(previous), Analytics::MaxEventsFileBytes);
}

// Three sign-ins, three reasons: the first fails because Activate has not been called, the second
// because the outcome is set to false, and the third succeeds. Each is waited for before the
// outcome changes, so that the setting cannot reach a request still under way.
TEST_F(SdkServiceThreads, SignInCompletesOnTheMainThreadOnlyWhenActivated) {
    std::vector<bool> results;
    GamesService::SignIn([&](bool ok) { results.push_back(ok); });
    ASSERT_TRUE(GamesService::WaitIdle());
    Tick();
    GamesService::Activate();
    GamesService::SetSignInOutcome(false);
    GamesService::SignIn([&](bool ok) { results.push_back(ok); });
    ASSERT_TRUE(GamesService::WaitIdle());
    Tick();
    EXPECT_FALSE(GamesService::IsSignedIn());
    GamesService::SetSignInOutcome(true);
    GamesService::SignIn([&](bool ok) { results.push_back(ok); });
    ASSERT_TRUE(GamesService::WaitIdle());
    EXPECT_EQ(results.size(), 2u) << "completions wait for the main thread";
    Tick();
    EXPECT_EQ(results, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(GamesService::IsSignedIn());
}

// Keeps a copy of the entries it is given, so a test can look at them after Present has returned.
// The service is handed a pointer to it, so it must outlive the calls that show a board.
struct RecordingBoard : engine::sdk::LeaderboardPresenter {
    void Present(const std::string& id, const std::vector<engine::sdk::LeaderboardEntry>& entries) override {
        Shown.push_back({id, entries});
    }
    std::vector<std::pair<std::string, std::vector<engine::sdk::LeaderboardEntry>>> Shown;
};

class LeaderboardThreads : public SdkServiceThreads {
protected:
    // The base constructor has already set the data path when this runs. Leaderboard files can
    // still be written afterwards, as long as they are in place before the first Report, whose
    // work reads them.
    LeaderboardThreads() { GamesService::Activate(); }
    std::vector<bool> completions;
    // The result is added during a Tick on the main thread, so completions needs no lock. The
    // callback captures the fixture, and the vector keeps growing across reports until a test
    // clears it.
    void Report(int64_t score) {
        GamesService::ReportScore(score, "best_height", [this](bool ok) { completions.push_back(ok); });
    }
    // The client's thread answers, then a frame hands the completions over.
    void Settle() {
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves Settle, not the
        // test that called it.
        ASSERT_TRUE(GamesService::WaitIdle());
        Tick();
    }
    std::string File() { return engine::Files::ReadAll(folder.File("leaderboards.json")).value_or(""); }
};

TEST_F(LeaderboardThreads, KeepsTheBestReportInItsFileAndMarksThePlayer) {
    // The best score comes in the middle: 52 replaces 30, and 40 leaves it in place. The lower
    // report still completes with true, so true means that the report was handled, not that it set
    // a record.
    for (int64_t score : {30, 52, 40}) Report(score);
    ASSERT_TRUE(GamesService::WaitIdle());
    EXPECT_TRUE(completions.empty()) << "completions wait for the main thread";
    Tick();
    EXPECT_EQ(completions, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(engine::Files::Exists(folder.File("leaderboards.json")));

    RecordingBoard board;
    GamesService::SetPresenter(&board);
    GamesService::ShowLeaderboardUI("best_height");
    // Showing the board is asynchronous as well, so the presenter has to be set beforehand and
    // stay alive until this has returned.
    Settle();
    ASSERT_EQ(board.Shown.size(), 1u);
    const auto& entries = board.Shown[0].second;
    int players = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) {
            EXPECT_GE(entries[i - 1].Score, entries[i].Score) << "best first";
        }
        if (entries[i].IsLocalPlayer) {
            ++players;
            EXPECT_EQ(entries[i].Score, 52);
        }
    }
    // One marked entry after three reports: the player has a single row holding the best score,
    // not a row for each report.
    EXPECT_EQ(players, 1);
    // Another board holds no entry of the player yet.
    for (const auto& e : GamesService::LoadLeaderboard("other")) EXPECT_FALSE(e.IsLocalPlayer);
}

TEST_F(LeaderboardThreads, TheFileIsReadOnceAndNeverOnTheCallersThread) {
    Report(30);
    // The report only asked the client's thread; the file comes later.
    Settle();
    EXPECT_NE(File().find("30"), std::string::npos);
    // What the client holds counts, not what the file says later on.
    engine::Files::WriteAll(folder.File("leaderboards.json"), R"({"best_height": {"best": 99}})");
    // This tells the two sources apart. With 30 held in memory, 40 is a new best and gets written
    // over the 99; had the file been read again, 99 would have won and 40 would not appear.
    Report(40);
    Settle();
    EXPECT_EQ(completions, (std::vector<bool>{true, true}));
    EXPECT_NE(File().find("40"), std::string::npos);
    EXPECT_EQ(File().find("99"), std::string::npos);
}

TEST_F(LeaderboardThreads, AnUnreadableFileIsKeptAsideAndTheBoardStartsAnew) {
    const std::string bad = folder.File("leaderboards.json.bad");
    struct Case {
        const char* Name;
        std::string Text;
    };
    // Three ways to be refused: text that does not parse, nesting 90,000 levels deep, and
    // well-formed content whose padding takes it past the size limit.
    const Case cases[] = {
        {"not json", "[[[not json"},
        // A deeply nested member used to be read, then written back with a recursion per level.
        {"deep", R"({"other": )" + std::string(90'000, '[') + std::string(90'000, ']') + "}"},
        {"just over the size limit", R"({"best_height": {"best": 3}, "pad": ")" +
                                         std::string(GamesService::MaxLeaderboardsFileBytes, 'x') + "\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Removes the copy left by the previous case, so that what is found under this name was
        // put there by the current one.
        std::filesystem::remove_all(bad);
        // The file is read once per run, so without a restart the later cases would be answered
        // from memory and their text never looked at. The restart also calls for the data path and
        // Activate to be set anew.
        RestartEngine();
        engine::Application::SetPersistentDataPath(folder.Path());
        GamesService::Activate();
        completions.clear();
        engine::Files::WriteAll(folder.File("leaderboards.json"), c.Text);
        Report(7);
        Settle();
        EXPECT_EQ(completions, (std::vector<bool>{true}));
        // The read limit is doubled because the last case is itself larger than the service's
        // limit. Comparing inside EXPECT_TRUE also keeps a mismatch from printing both texts,
        // which run to 180,000 characters and more.
        EXPECT_TRUE(engine::Files::ReadAll(bad, 2 * GamesService::MaxLeaderboardsFileBytes) == c.Text)
            << "kept as it was";
        EXPECT_EQ(GamesService::LoadLeaderboard("best_height").size(), 8u);
        EXPECT_NE(File().find("7"), std::string::npos);
    }

    // A folder where the file should be, and a link to an endless device, are moved aside too
    // (the device is never read past the bound), and the board is written.
    const std::function<void(const std::string&)> makeUnreadable[] = {
        [](const std::string& at) { std::filesystem::create_directory(at); },
        [](const std::string& at) { std::filesystem::create_symlink("/dev/zero", at); },
    };
    for (const auto& make : makeUnreadable) {
        std::filesystem::remove_all(bad);
        RestartEngine();
        engine::Application::SetPersistentDataPath(folder.Path());
        GamesService::Activate();
        completions.clear();
        // The previous pass left a regular file here, and the name has to be free: create_symlink
        // fails where something already exists.
        std::filesystem::remove(folder.File("leaderboards.json"));
        make(folder.File("leaderboards.json"));
        Report(7);
        Settle();
        EXPECT_EQ(completions, (std::vector<bool>{true}));
        // Both checks are needed, since is_directory follows a link to its target, and the device
        // is no directory. The link itself must have been moved, not a copy of what it points to.
        EXPECT_TRUE(std::filesystem::is_directory(bad) || std::filesystem::is_symlink(bad));
        EXPECT_NE(File().find("7"), std::string::npos);
    }
}

// The newest copy takes the plain name and the older one moves on to ".bad.1". The first run
// leaves "[[[first" in ".bad"; the second shifts it and puts "[[[second" there.
TEST_F(LeaderboardThreads, ASecondUnreadableFileKeepsTheFirstCopy) {
    for (const char* text : {"[[[first", "[[[second"}) {
        RestartEngine();
        engine::Application::SetPersistentDataPath(folder.Path());
        GamesService::Activate();
        engine::Files::WriteAll(folder.File("leaderboards.json"), text);
        Report(7);
        Settle();
    }
    EXPECT_TRUE(engine::Files::ReadAll(folder.File("leaderboards.json.bad"), 64) == std::string("[[[second"));
    EXPECT_TRUE(engine::Files::ReadAll(folder.File("leaderboards.json.bad.1"), 64) == std::string("[[[first"));
}

// The text is valid JSON, but the board is an array where an object is expected, so the 3 inside
// it does not count and the report of 7 succeeds. The second report goes to a folder that does not
// exist, which shows that the path is looked up again after the first write and that a missing
// folder makes the report fail.
TEST_F(LeaderboardThreads, ABoardThatIsNoObjectStartsAnewAndAFailedWriteReportsFalse) {
    engine::Files::WriteAll(folder.File("leaderboards.json"), R"({"best_height": [1, {"best": 3}]})");
    Report(7);
    Settle();
    engine::Application::SetPersistentDataPath(folder.File("missing/folder"));
    Report(9);
    Settle();
    EXPECT_EQ(completions, (std::vector<bool>{true, false}));
    engine::Application::SetPersistentDataPath(folder.Path());
    EXPECT_EQ(GamesService::LoadLeaderboard("best_height").size(), 8u);
    EXPECT_FALSE(engine::Files::Exists(folder.File("leaderboards.json.bad"))) << "a readable file is kept in place";
}

// Events of one ad, in the order the SDK raised them.
struct AdEvents {
    // The handlers capture this object, so it must stay in place while the ad can still raise
    // events, and it has to be attached before Load or the first event could be missed.
    explicit AdEvents(RewardedAd& ad) {
        ad.OnAdLoaded = [this] { Add("loaded"); };
        ad.OnAdFailedToLoad = [this](int code) { Add("failed " + std::to_string(code)); };
        ad.OnAdShown = [this] { Add("shown"); };
        ad.OnAdClicked = [this] { Add("clicked"); };
        ad.OnAdFailedToShow = [this] { Add("failed to show"); };
        ad.OnAdEarnedReward = [this] { Add("earned"); };
        ad.OnAdClosed = [this] { Add("closed"); };
    }
    // Runs on the SDK's thread while the test may be reading, hence the lock here and in Get,
    // which returns a copy instead of a reference that would outlive the lock.
    void Add(std::string e) {
        std::lock_guard lock(Mutex);
        Seen.push_back(std::move(e));
    }
    std::vector<std::string> Get() {
        std::lock_guard lock(Mutex);
        return Seen;
    }
    std::mutex Mutex;
    std::vector<std::string> Seen;
};

TEST_F(SdkServiceThreads, RewardedAdRaisesItsEventsInOrderForEachScriptedEnding) {
    struct Case {
        const char* Name;
        int LoadError;
        bool FailToShow;
        engine::sdk::AdOutcome Outcome;
        std::vector<std::string> Expected;
    };
    // The two flags of the outcome are a click and an earned reward, so {true, true} gives
    // "clicked" and then "earned", between "shown" and "closed". A load error of 0 means that the
    // ad loads. With error 3, Show is still called on an ad that never loaded, which adds "failed
    // to show" after "failed 3".
    const std::vector<Case> cases = {
        {"watched", 0, false, {false, true}, {"loaded", "shown", "earned", "closed"}},
        {"clicked", 0, false, {true, true}, {"loaded", "shown", "clicked", "earned", "closed"}},
        {"closed early", 0, false, {false, false}, {"loaded", "shown", "closed"}},
        {"fails to show", 0, true, {false, true}, {"loaded", "failed to show"}},
        {"no fill", 3, false, {false, true}, {"failed 3", "failed to show"}},
    };
    for (const auto& c : cases) {
        AdsScript script;
        script.FillDelaySeconds = 0.0f;
        script.LoadErrorCode = c.LoadError;
        script.FailToShow = c.FailToShow;
        script.Outcome = c.Outcome;
        AdsSdk::SetScript(script);
        RewardedAd ad("unit");
        AdEvents events(ad);
        ad.Load();
        ASSERT_TRUE(AdsSdk::WaitIdle());
        EXPECT_EQ(ad.IsLoaded(), c.LoadError == 0) << c.Name;
        ad.Show();
        ASSERT_TRUE(AdsSdk::WaitIdle());
        EXPECT_EQ(events.Get(), c.Expected) << c.Name;
        // Holds for the failed endings too: an ad that could not be shown is used up just like one
        // that was watched.
        EXPECT_FALSE(ad.IsLoaded()) << c.Name << ": an ad is shown once";
    }
}

TEST_F(SdkServiceThreads, ADestroyedAdHearsNothingAndDestroyWaitsForARunningHandler) {
    AdsScript script;
    script.FillDelaySeconds = 0.0f;
    AdsSdk::SetScript(script);
    auto ad = std::make_unique<RewardedAd>("unit");
    std::atomic<bool> inHandler{false};
    std::atomic<bool> release{false};
    std::atomic<int> afterDestroy{0};
    // Holds the SDK's thread inside the handler until released, so that the ad is certain to be
    // destroyed while its handler is running.
    ad->OnAdLoaded = [&] {
        inHandler = true;
        while (!release) std::this_thread::yield();
    };
    ad->Load();
    while (!inHandler) std::this_thread::yield();
    // The release has to come from a third thread, because the main thread is blocked in reset and
    // the SDK's thread is inside the handler. Were reset to return early, release would most
    // likely still be false after it, given the 20 milliseconds of sleep.
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release = true;
    });
    ad.reset(); // must wait for the handler above, which reads the ad's handlers
    EXPECT_TRUE(release) << "destroying returned while the handler still ran";
    releaser.join();

    // An ad destroyed from inside its own handler on the SDK's thread.
    auto second = std::make_unique<RewardedAd>("unit");
    second->OnAdLoaded = [&] {
        // Here Destroy is called by the very handler it would otherwise wait for, so it must not
        // wait, or the thread would block itself and WaitIdle would not succeed.
        second->Destroy();
        ++afterDestroy;
    };
    second->OnAdClosed = [&] { ++afterDestroy; };
    second->Load();
    ASSERT_TRUE(AdsSdk::WaitIdle());
    // Exactly 1: the handler carried on after Destroy had returned, and OnAdClosed, which would
    // add another, was not raised.
    EXPECT_EQ(afterDestroy, 1);
    EXPECT_FALSE(second->IsLoaded());
}

TEST_F(SdkServiceThreads, AWithdrawnConsentHandlerIsNotCalledAndWithdrawingWaitsForARunningOne) {
    engine::sdk::AdsConfiguration configuration;
    configuration.ApplicationId = "app";
    std::atomic<bool> inHandler{false};
    std::atomic<bool> release{false};
    std::atomic<int> calls{0};
    // The count goes up after the release, so finding 1 right after the withdrawal proves that the
    // withdrawal waited for the handler to end. The second Initialize is refused, and its handler
    // must not add to the count either.
    ASSERT_TRUE(AdsSdk::Initialize(configuration, [&](const std::string&) {
        inHandler = true;
        while (!release) std::this_thread::yield();
        ++calls;
    }));
    EXPECT_FALSE(AdsSdk::Initialize(configuration, [&](const std::string&) { ++calls; })) << "once per run";
    while (!inHandler) std::this_thread::yield();
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release = true;
    });
    AdsSdk::WithdrawConsentHandler();
    EXPECT_EQ(calls, 1) << "withdrawing returned while the handler still ran";
    releaser.join();

    // Withdrawn before the SDK's thread gets to it: never called.
    RestartEngine();
    // Starts from the current script so that its other settings stay as they are. The delay of 0.1
    // seconds leaves time to withdraw the handler before its task is due.
    AdsScript slow = AdsSdk::Script();
    slow.TaskDelaySeconds = 0.1f;
    AdsSdk::SetScript(slow);
    ASSERT_TRUE(AdsSdk::Initialize(configuration, [&](const std::string&) { ++calls; }));
    AdsSdk::WithdrawConsentHandler();
    // Waits until the delayed task has had its turn; checked sooner, the count would be 1 whether
    // or not the withdrawal worked. That 1 is from the first half of the test.
    ASSERT_TRUE(AdsSdk::WaitIdle());
    EXPECT_EQ(calls, 1);
}

} // namespace
