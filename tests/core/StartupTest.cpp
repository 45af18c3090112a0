/*
 * Runs the game's start-up headlessly through gtest and checks what the player and the disk are
 * left with. The fixture keeps a temporary data folder, a fake clock and a log capture; a test
 * puts files in place, loads the "Loading" scene, ticks frames until the loading process ends, and
 * then looks at the CoreManager, the files and the log. Restart swaps in a new engine on the same
 * folder, which is how the tests play a second launch or go through several cases in one body.
 * Derived fixtures replace the game's own resources with damaged or hand-written ones, where the
 * start may stop with a message instead of finishing.
 */
#include <algorithm>
#include <climits>
#include <csignal>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <set>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/CoreManager.h"
#include "core/EventManager.h"
#include "core/GameProgressData.h"
#include "core/ObjectPoolEntry.h"
#include "core/ObjectPoolManager.h"
#include "core/SceneNames.h"
#include "engine/system/Application.h"
#include "engine/gamedata/GameDataStore.h"
#include "engine/io/Files.h"
#include "engine/io/TempFolder.h"
#include "engine/log/Log.h"
#include "engine/object/Find.h"
#include "engine/object/Resources.h"
#include "engine/object/SceneManager.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/gui/EventSystem.h"
#include "engine/i18n/Localization.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/Screen.h"
#include "scenes/GameScenes.h"
#include "ui/CommonLoadingProgress.h"
#include "services/ServiceSettings.h"
#include "ui/GuiManager.h"
#include "ui/GuiModalDialogue.h"
#include "ui/GuiInitialLoading.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/sdk/Analytics.h"
#include "support/FakeWallClock.h"
#include "support/LogCapture.h"

namespace {

using game::CommonState;
using game::CoreManager;

// One loading event as it was delivered. The frame number is kept so that a test can tell two
// events of the same frame from two that are a frame apart.
struct Heard {
    int64_t Frame;
    CommonState State;
    int Progress;
};

// Binary mode keeps the bytes as they are on disk, so results can be compared exactly. A file that
// cannot be opened gives an empty string, the same as an empty file, so tests that care about
// presence ask Files::Exists or list the folder.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces whatever the file held. The stream is a temporary that closes at the end of the
// statement, so the text can be read back as soon as this returns.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The base class is built first and the members next, so the constructor body can already use both
// the engine and the temporary folder. Members are destroyed before the base.
class Startup : public testing_support::EngineTest {
protected:
    Startup() {
        // The list is static and outlives a single test, so it still holds the events of the test
        // before.
        heard.clear();
        Prepare();
    }

    // What the game's own start sets up in each run: the data folder, the scenes and templates.
    void Prepare() {
        engine::Application::SetPersistentDataPath(folder.Path());
        // While dataFolder is empty the data path is left as it is. A fixture that fills it gets
        // the path set again on every Restart, because the new engine is prepared through this
        // same method.
        if (!dataFolder.empty()) engine::Application::SetDataPath(dataFolder);
        game::GameScenes::RegisterAll();
        // The shipped data preloads the touch effect; a bare pooled object stands in for its template.
        engine::Resources::RegisterTemplate("Prefabs/Effect/ScreenTouchEffect",
                                            [](engine::GameObject& root) { root.AddComponent<game::ObjectPoolEntry>(); });
    }

    // Static because AddListener is given a plain function pointer. With no object to reach, it
    // writes to the static list.
    static void Record(game::EvntInitialLoading& e) {
        heard.push_back({engine::Time::FrameCount(), e.State, e.Progress});
    }

    // Loads "Loading" as the logo scene does, with a listener on the loading states.
    void Begin() {
        // The scene is loaded before the event manager is asked for, and the listener goes in
        // before any frame runs, so the Start event is not missed.
        engine::SceneManager::LoadScene(game::SceneNames::Loading);
        game::EventManager::Instance()->AddListener(&Startup::Record);
    }

    // For starts that are expected to finish. A test whose start stops on an error calls Begin and
    // ticks a fixed number of frames instead, since IsLoadingProcess stays true there. The
    // reference belongs to the current engine, so loops call this again after each Restart.
    CoreManager& RunToEnd() {
        Begin();
        TickUntil([] { return !CoreManager::Instance()->IsLoadingProcess(); });
        Tick(10); // lets the unload of "Loading" and any requested save finish
        return *CoreManager::Instance();
    }

    // A fresh process on the same data folder: a new engine and no game data read yet.
    void Restart() {
        // The engine is replaced first, because the paths, scenes and templates have to be set on
        // the new one. The folder and the clock are kept, so saved files and the time carry over.
        // The captured log is kept too; a test that checks log lines round by round clears it
        // itself.
        RestartEngine();
        Prepare();
        heard.clear();
    }

    // The files of the data folder, less the analytics client's log (whose first line arrives
    // whenever the client's check answers).
    std::set<std::string> PlayerFiles() const {
        auto names = folder.Names();
        names.erase("analytics.jsonl");
        return names;
    }

    // Shared by all tests of this fixture in the process, and emptied by the constructor and by
    // Restart.
    static inline std::vector<Heard> heard;
    testing_support::FakeWallClock clock;
    testing_support::TempFolder folder;
    // The game's own resources, when a test reads them from a folder of its own.
    std::string dataFolder;
    // Gathers entries until Clear is called, across restarts as well.
    testing_support::LogCapture logs;
};

TEST_F(Startup, ProgressAndStatesRunInOrderToTheGame) {
    Begin();
    CoreManager& core = *CoreManager::Instance();
    // A reference that turns false when its object is destroyed. The bar goes away in the middle
    // of the loop below, where a raw pointer would be left dangling.
    const auto bar = engine::MakeRef(engine::FindObjectOfType<game::CommonLoadingProgress>());
    ASSERT_TRUE(bar);

    // Holds a value only when it differs from the one before, so the list is the sequence of steps
    // and does not depend on how many frames each lasted.
    std::vector<float> shown;
    TickUntil([&] {
        // The bar goes with the loading scene; what it showed last stays recorded.
        if (bar && (shown.empty() || shown.back() != bar->LoadingPercentage())) {
            shown.push_back(bar->LoadingPercentage());
        }
        // The phase must stay Loading for as long as the process runs; it may turn to InGame only
        // with the end of the process.
        if (core.IsLoadingProcess()) {
            EXPECT_EQ(core.Phase(), game::SceneType::Loading);
        }
        return !core.IsLoadingProcess();
    });
    Tick(); // the bus delivers what the last step queued

    // Guards the indexing below: the fixed 0, 10 and 30, at least one value from the scene load,
    // and the final 100.
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ(shown[0], 0.0f);
    EXPECT_EQ(shown[1], 10.0f);
    EXPECT_EQ(shown[2], 30.0f);
    EXPECT_EQ(shown.back(), 100.0f);
    // Checks the values between 30 and the last one. With 0, 10, 30, 50, 90, 100 the index runs
    // over 3 and 4, comparing 50 with 30 and 90 with 50. The closing 100 is left out, as it lies
    // above the limit of 90.
    for (size_t i = 3; i + 1 < shown.size(); ++i) {
        EXPECT_GT(shown[i], shown[i - 1]) << "the scene load only moves forward";
        EXPECT_LE(shown[i], 90.0f);
    }

    // An ASSERT, because the lines below index all four entries.
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0].State, CommonState::Start);
    EXPECT_EQ(heard[1].State, CommonState::OnComplete1);
    EXPECT_EQ(heard[2].State, CommonState::OnComplete2);
    EXPECT_EQ(heard[3].State, CommonState::Complete);
    EXPECT_EQ(heard[1].Frame, heard[2].Frame) << "both completions arrive together";
    EXPECT_EQ(heard[3].Frame, heard[2].Frame + 1);
    // The percentage is read off the bar; the events themselves carry the state and a Progress of
    // 0.
    for (const Heard& h : heard) EXPECT_EQ(h.Progress, 0);

    EXPECT_EQ(core.Phase(), game::SceneType::InGame);
    // Half a centimetre at 160 dpi is 160 / 2.54 / 2 = 31.5 when shortened, but 31.496 before
    // that, so it rounds down to 31.
    EXPECT_EQ(engine::EventSystem::Current()->PixelDragThreshold, 31) << "160 dpi";
    // Loading has ended but its scene may still be unloading. After these frames InGame must be
    // the one scene left.
    Tick(10);
    EXPECT_EQ(engine::SceneManager::LoadedSceneNames(), std::vector<std::string>{game::SceneNames::InGame});
    // The same address as before the unload: the object was carried over, not created anew in the
    // game scene.
    EXPECT_EQ(CoreManager::Instance(), &core) << "the framework outlives the loading scene";
    ASSERT_NE(game::ObjectPoolManager::Instance(), nullptr);
    EXPECT_EQ(game::ObjectPoolManager::Instance()->Copies("ScreenTouchEffect").size(), 5u) << "preloaded";
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0u);
}

TEST_F(Startup, TheLogoHandsOverToTheLoadingSceneAfterItsTime) {
    engine::SceneManager::LoadScene(game::SceneNames::Logo);
    Tick(30); // half of the logo's second
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), game::SceneNames::Logo);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    // Instance() can still be null while the logo is showing, so it is tested before it is used.
    TickUntil([] { return CoreManager::Instance() && !CoreManager::Instance()->IsLoadingProcess(); });
    EXPECT_FALSE(engine::SceneManager::IsLoaded(game::SceneNames::Logo));
}

// Needs no engine and so no fixture, since the conversion is a static function of the density
// alone.
TEST(DragThreshold, IsHalfACentimetreInPixelsRoundedToEven) {
    struct Case {
        float Dpi;
        int Pixels;
    };
    // Pixels are dpi / 2.54 / 2. 420 gives 82.68 and so 83. The two odd densities hit exact
    // halves: 12.7 gives 2.5, which goes to the even 2, and 38.1 gives 7.5, which goes to the even
    // 8. Plain rounding up of halves would give 3 for the first.
    for (const Case c : {Case{420, 83}, Case{160, 31}, Case{12.7f, 2}, Case{38.1f, 8}, Case{0, 0}}) {
        EXPECT_EQ(CoreManager::DragThresholdForDpi(c.Dpi), c.Pixels) << c.Dpi << " dpi";
    }
    // A density that is not finite, or too large for any int, gives no threshold at all
    // rather than the smallest int.
    for (const float dpi : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::max()}) {
        // The empty optional is distinct from 0, which is a valid answer for a density of 0.
        EXPECT_EQ(CoreManager::DragThresholdForDpi(dpi), std::nullopt) << dpi << " dpi";
    }
}

// The density has to be in place before the start, because the threshold is applied while the game
// loads. Zero is a finite density and does set a threshold, of 0; the two others must leave the
// default alone.
TEST_F(Startup, ANonFiniteDensityKeepsTheDefaultDragThreshold) {
    for (const float dpi : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 0.0f}) {
        SCOPED_TRACE(dpi);
        engine::ScreenInfo screen;
        screen.Dpi = dpi;
        platform->SetScreen(screen);
        const int before = engine::EventSystem::Current() ? engine::EventSystem::Current()->PixelDragThreshold : -1;
        RunToEnd();
        ASSERT_NE(engine::EventSystem::Current(), nullptr);
        // A newly made EventSystem supplies the default to compare with, so the test does not
        // repeat its number.
        EXPECT_EQ(engine::EventSystem::Current()->PixelDragThreshold, dpi == 0.0f ? 0 : engine::EventSystem().PixelDragThreshold)
            << "was " << before;
        Restart();
    }
}

TEST_F(Startup, QuitAfterZeroSecondsStillWaitsForTheDelayedCall) {
    CoreManager& core = RunToEnd();
    // Even a delay of zero goes through the delayed calls: the quit is not requested inside this
    // call but in the next frame.
    core.QuitApplicationAfter(0);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    Tick();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

// Asks for a save from its Update once armed: a request made in the middle of a frame.
class SaveInUpdate : public engine::Component {
public:
    bool Armed = false;
    // Runs in the same Update right after the save request; left empty when the quit comes from
    // somewhere else.
    std::function<void()> Then;

protected:
    void Update() override {
        if (!Armed) return;
        // Disarmed before anything else, so one arming makes one request even though Update runs
        // every frame.
        Armed = false;
        // The value the test looks for in the file. It is set right before the request, so finding
        // it shows that this save was written.
        CoreManager::Instance()->GameProgressData().MaxHeight = 42;
        CoreManager::Instance()->SaveGame(false);
        if (Then) Then();
    }
};

// Each way of quitting, with a save asked for in the very frame the run ends: the save is
// written before the run returns.
TEST_F(Startup, EveryWayOfQuittingWritesAPendingSave) {
    // Before the frame: what reaches the engine at its start (or, for the delayed quit, in its
    // delayed calls); in the frame: a quit asked for by the game right after the save.
    struct Case {
        std::string Name;
        std::function<void(CoreManager&)> Before;
        std::function<void()> InFrame;
    };
    const std::vector<Case> cases = {
        {"window closed", [this](CoreManager&) { platform->Queue({engine::InputEventType::Quit}); }, {}},
        {"SIGTERM", [](CoreManager&) { std::raise(SIGTERM); }, {}},
        {"SIGINT", [](CoreManager&) { std::raise(SIGINT); }, {}},
        {"QuitApplication", [](CoreManager&) {}, [] { CoreManager::QuitApplication(); }},
        {"QuitApplicationAfter", [](CoreManager& core) { core.QuitApplicationAfter(0); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        engine::QuitSignals::Install(); // a taken signal gives its handler up
        CoreManager& core = RunToEnd();
        // Takes away any earlier save, so a file found after the run can only have been written by
        // it.
        std::filesystem::remove(folder.File("save.json"));
        auto& saver = engine::CreateGameObject("Saver").AddComponent<SaveInUpdate>();
        saver.Armed = true;
        saver.Then = c.InFrame;
        // The component is armed before the quit is set off, so that the frame that ends the run
        // is also the frame that asks for the save.
        c.Before(core);
        // The engine's own loop runs here instead of single ticks. The file is read straight
        // afterwards with no further frame, so a save left pending when Run returns would be
        // missing.
        EXPECT_EQ(engineInstance->Run(), 0);
        EXPECT_TRUE(engine::Application::IsQuitRequested());
        auto saved = game::GameProgressData::FromJsonText(ReadFile(folder.File("save.json")));
        ASSERT_TRUE(saved) << saved.Error;
        EXPECT_EQ(saved.Value->MaxHeight, 42);
        Restart();
    }
    // Each case installed the handlers; they are taken off once, after the last, so that later
    // tests do not run with them.
    engine::QuitSignals::Uninstall();
}

// Stands in for a device whose sleep setting cannot be changed.
struct FailingSleepBackend : engine::ApplicationBackend {
    void OpenUrl(const std::string&) override {}
    // Throws where the start applies the sleep setting. The text comes back in the log line that
    // the test looks for.
    void ApplySleepTimeout(engine::SleepTimeout) override { throw std::runtime_error("no sleep setting"); }
    void Quit() override {}
};

TEST_F(Startup, AFailingStepIsLoggedAndTheStartUpGoesOn) {
    FailingSleepBackend failing;
    // Set before the loading scene exists, because applying the sleep setting is step 0 of the
    // start.
    engine::Application::SetBackend(&failing);
    engine::Localization::SetCurrentLanguage("");
    CoreManager& core = RunToEnd();
    // The engine holds a pointer to a local object, so the fixture's backend is put back before
    // that object goes out of scope.
    engine::Application::SetBackend(platform.get());

    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "InitialLoadingProcess step 0 failed: no sleep setting"));
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "English") << "the language is applied after a failed sleep setting";
    EXPECT_EQ(core.LoadingState(), CommonState::Complete);
    // A new game's energy under the shipped settings, which the record has only if the steps after
    // the failed one were carried out.
    EXPECT_EQ(core.GameProgressData().Energy, 5) << "the later steps still ran";
}

// The loading panel lives under the framework's root: it still covers the game after "Loading"
// is gone, and fades out only on Complete.
TEST_F(Startup, LoadingPanelOutlastsTheUnloadAndFadesOnComplete) {
    Begin();
    auto* loading = engine::FindObjectOfType<game::GuiInitialLoading>();
    ASSERT_NE(loading, nullptr);
    auto* group = loading->GetGameObject().GetComponentInChildren<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // Checked after the unload: had the panel been part of the "Loading" scene, this reference
    // would have turned false with it.
    const auto panel = engine::MakeRef(group->GetGameObject());
    // Stops in the gap between two events: the scene is already unloaded, but Complete, which
    // starts the fade, has not been announced. Waiting for the end of the process instead would
    // skip that moment.
    TickUntil([] { return !engine::SceneManager::IsLoaded(game::SceneNames::Loading); });
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(group->Alpha, 1.0f) << "still covering: Complete has not come yet";
    TickUntil([] { return !CoreManager::Instance()->IsLoadingProcess(); });
    // The panel is switched off when its fade is over, which must happen within 60 frames.
    TickUntil([&] { return !panel->ActiveSelf(); }, 60);
    EXPECT_LT(group->Alpha, 0.1f);
}

TEST_F(Startup, BrokenGameDataIsExplainedInTheDevicesLanguage) {
    testing_support::TempFolder assets;
    // JSON cut off after a key. The terms file is copied in whole, so the game data is the one
    // thing wrong and the message can still be translated.
    WriteFile(assets.Path() + "/gde_data.json", "{ \"cut\": ");
    std::filesystem::create_directories(assets.Path() + "/i18n");
    std::filesystem::copy_file(std::string(CRITTER_ASSETS_DIR) + "/i18n/terms.json", assets.Path() + "/i18n/terms.json");
    engine::Application::SetDataPath(assets.Path());
    // Chosen before the start, which takes the game's language from the device.
    engine::Application::SetSystemLanguage(engine::SystemLanguage::Korean);
    Begin();
    auto* bar = engine::FindObjectOfType<game::CommonLoadingProgress>();
    // A fixed number of frames, as this start never finishes. The bar stays valid for the checks
    // because the loading scene is not unloaded.
    Tick(10);
    // Put back once the frames have run. The current language keeps what the start chose, as the
    // check on it below shows.
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);

    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "The game data \"gde_data\" could not be read (broken)"));
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Korean");
    EXPECT_EQ(bar->ErrorMessage(), "게임 파일 gde_data.json이(가) 손상되었어요.\n게임을 다시 설치한 뒤 시작해 주세요.");
}

TEST_F(Startup, WithoutGameDataItStopsAndSaysWhy) {
    testing_support::TempFolder emptyAssets;
    engine::Application::SetDataPath(emptyAssets.Path());
    Begin();
    CoreManager& core = *CoreManager::Instance();
    auto* bar = engine::FindObjectOfType<game::CommonLoadingProgress>();
    Tick(60);

    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "The game data \"gde_data\" could not be read (missing)"));
    // The terms file went with the data folder; the reason still reads as a sentence.
    EXPECT_EQ(bar->ErrorMessage(), engine::Localization::GetTranslation(CoreManager::TERM_GAME_DATA_MISSING));
    // Comparing with GetTranslation alone would also pass if both sides gave back the bare term,
    // so a word of the real sentence is looked for too.
    EXPECT_NE(bar->ErrorMessage().find("reinstall"), std::string::npos);
    EXPECT_TRUE(core.IsLoadingProcess());
    EXPECT_FALSE(engine::SceneManager::IsLoaded(game::SceneNames::InGame));
    EXPECT_TRUE(folder.Names().empty()) << "nothing is written on zeroed settings";
}

// A copy of the shipped data folder, for damaging one of its files.
class StartupWithDamagedAssets : public Startup {
protected:
    // The base constructor has already run Prepare, at a time when dataFolder was still empty, so
    // the path is set here for the first engine. Filling dataFolder covers the engines that
    // Restart makes.
    StartupWithDamagedAssets() {
        std::filesystem::copy(CRITTER_ASSETS_DIR, assets.Path(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_symlinks);
        dataFolder = assets.Path();
        engine::Application::SetDataPath(dataFolder);
    }
    // Makes the file unreadable in one of the ways a damaged install does.
    void Damage(const std::string& file, const std::string& how) {
        // "folder" puts a directory where the file was; any other word gives a link to /dev/zero,
        // which can be opened but never reaches an end. The old entry is removed first, and for a
        // link that removes the link and not its target, so the same file can be damaged twice in
        // a row.
        const std::string path = assets.File(file);
        std::filesystem::remove(path);
        if (how == "folder") std::filesystem::create_directory(path);
        else std::filesystem::create_symlink("/dev/zero", path);
    }
    testing_support::TempFolder assets;
};

// An unreadable file of the build threw out of the loading scene's builder half-way (no
// dialogue, no toast, no window templates) and was named as the game data, or not at all.
TEST_F(StartupWithDamagedAssets, AnUnreadableTermsOrSettingFileStopsTheStartUpAndIsNamed) {
    struct Case {
        std::string File, How;
    };
    for (const Case& c : {Case{"i18n/terms.json", "folder"}, Case{"i18n/terms.json", "endless"},
                          Case{"i18n/interface_terms.json", "folder"}, Case{"crypto.json", "endless"},
                          Case{"crypto.json", "folder"}}) {
        SCOPED_TRACE(c.File + " " + c.How);
        Damage(c.File, c.How);
        logs.Clear();
        Begin();
        CoreManager& core = *CoreManager::Instance();
        auto* bar = engine::FindObjectOfType<game::CommonLoadingProgress>();
        Tick(30);

        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "The game file \"" + c.File + "\" could not be read"));
        EXPECT_EQ(bar->ErrorMessage(), CoreManager::DamagedFileMessage(c.File));
        EXPECT_NE(bar->ErrorMessage().find(c.File), std::string::npos);
        // The error must name the file that is damaged; the game data in this copy is whole.
        EXPECT_FALSE(logs.Contains(engine::LogLevel::Error, "The game data")) << "the game data is fine";
        EXPECT_TRUE(core.IsLoadingProcess());
        // The loading scene was built to its end: the interface manager and the dialogue come last.
        EXPECT_FALSE(logs.Contains(engine::LogLevel::Error, "Scene 'Loading' failed to build"));
        EXPECT_NE(engine::FindObjectOfType<game::GuiModalDialogue>(), nullptr);
        EXPECT_NE(engine::FindObjectOfType<game::GuiManager>(), nullptr);
        Restart(); // a fresh process reads the terms again
        // Puts the shipped file back, so that each round has exactly one damaged file. remove_all
        // deals with either kind of damage and does not follow the link.
        std::filesystem::remove_all(assets.File(c.File));
        std::filesystem::copy_file(std::string(CRITTER_ASSETS_DIR) + "/" + c.File, assets.File(c.File));
    }
}

TEST_F(StartupWithDamagedAssets, AnUnreadableServicesFileLeavesTheServicesOffAndTheGameStarts) {
    for (const std::string how : {"folder", "endless"}) {
        SCOPED_TRACE(how);
        // No repair is needed between the rounds, because Damage replaces what the round before
        // left in place.
        Damage("services.json", how);
        CoreManager& core = RunToEnd();
        // Unlike the terms and crypto.json, this file is not needed to play, so the start runs
        // through to Complete.
        EXPECT_EQ(core.LoadingState(), CommonState::Complete);
        EXPECT_TRUE(game::ServiceSettings::Current().AdRewardedUnitId.empty());
        const auto entries = logs.Entries();
        // The wording of the message is left open; an error that names the file is enough.
        EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const testing_support::LogEntry& entry) {
            return entry.Level == engine::LogLevel::Error && entry.Message.find("services.json") != std::string::npos;
        }));
        Restart();
    }
}

// With no folder for the player's files, the saves and the analytics log went to the folder
// the game was started from.
TEST_F(Startup, WithoutADataFolderNothingIsWrittenAnywhere) {
    testing_support::TempFolder startedIn;
    // Files of these names are not the game's when it has no folder: they stay where they are.
    for (const char* name : {".bad", ".tmp"}) WriteFile(startedIn.File(name), "not ours");
    const auto before = std::filesystem::current_path();
    // Any relative path the game might open now lands in a folder the test can list. Up to the
    // switch back there are only EXPECT checks: an ASSERT would return early and leave the process
    // in a folder that is about to be deleted.
    std::filesystem::current_path(startedIn.Path());
    engine::Application::SetPersistentDataPath("");
    CoreManager& core = RunToEnd();
    core.GameProgressData().MaxHeight = 3;
    core.SaveGame(false);
    // The save is written a frame after the request, so the frames have to pass before the folder
    // is looked at.
    Tick(2);
    core.SaveConfig();
    core.SaveDebugConfig();
    engine::sdk::Analytics::LogEvent("ZRT_Test");
    CoreManager::DeleteSaveData();
    EXPECT_EQ(core.LoadingState(), CommonState::Complete);
    EXPECT_FALSE(core.IsSavingProcess());
    std::filesystem::current_path(before);
    // These are the names that an empty path followed by the suffixes of the kept-aside and the
    // temporary save would give. Both must be left, and nothing added.
    EXPECT_EQ(startedIn.Names(), (std::set<std::string>{".bad", ".tmp"}));
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(Startup, ANextRunReadsTheFilesAndKeepsThem) {
    {
        // The inner block ends the life of this reference before Restart replaces the engine it
        // belongs to.
        CoreManager& core = RunToEnd();
        EXPECT_TRUE(PlayerFiles().empty()) << "a first run writes nothing by itself";
        core.GameProgressData().MaxHeight = 12.5;
        core.GameProgressData().Energy = 2;
        core.SaveGame(false);
        core.ConfigData().IsUseBGM = false;
        core.ConfigData().IsUseIdleMode = false;
        core.SaveConfig();
        Tick();
    }
    const std::string save = ReadFile(folder.File("save.json"));
    const std::string config = ReadFile(folder.File("cf.txt"));

    Restart();
    // The recharge period is 600 seconds, so 60 credit nothing and the stored energy of 2 must
    // come back unchanged.
    clock.Advance(60); // well within a recharge period
    // Leaves only what the second run applies. The single NeverSleep expected below comes from the
    // stored IsUseIdleMode of false.
    platform->SleepTimeouts.clear();
    CoreManager& core = RunToEnd();

    EXPECT_EQ(core.GameProgressData().MaxHeight, 12.5);
    EXPECT_EQ(core.GameProgressData().Energy, 2);
    EXPECT_FALSE(core.ConfigData().IsUseBGM);
    EXPECT_EQ(platform->SleepTimeouts, std::vector<engine::SleepTimeout>{engine::SleepTimeout::NeverSleep});
    EXPECT_EQ(PlayerFiles(), (std::set<std::string>{"cf.txt", "save.json"}));
    // Compared as text with the first run's files: reading them at the start must not alter a
    // byte.
    EXPECT_EQ(ReadFile(folder.File("save.json")), save);
    EXPECT_EQ(ReadFile(folder.File("cf.txt")), config);
}

TEST_F(Startup, OfflineRechargeIsCreditedAndSaved) {
    struct Case {
        const char* Name;
        // Negative when the stored time lies in the future, as after the clock was set back.
        double StoredAgo; // seconds the stored recharge start lies before now
        int Energy;
        int ExpectedEnergy;
        double ExpectedAgo;
    };
    // One energy per 600 seconds, up to 5. 1500 seconds are two periods and 300 over: 1 becomes 3
    // and the 300 stay on the count. 6000 would take 4 to 14, so it stops at 5 and the count
    // starts afresh. A start 1200 seconds ahead takes two away, 3 to 1; one 3000 ahead takes five,
    // 1 to -4, with no floor at zero.
    for (const Case c : {
             Case{"two periods and a half", 1500, 1, 3, 300},
             Case{"capped at the maximum", 6000, 4, 5, 0},
             Case{"clock set back by two periods", -1200, 3, 1, 0},
             Case{"clock set back below zero", -3000, 1, -4, 0},
         }) {
        SCOPED_TRACE(c.Name);
        game::GameProgressData stored;
        stored.Energy = c.Energy;
        // Adding the negated value places the start in the past for a positive StoredAgo and in
        // the future for a negative one.
        stored.LastChargeEnergyTime = clock.Now().AddSeconds(-c.StoredAgo);
        WriteFile(folder.File("save.json"), stored.ToJsonText());

        CoreManager& core = RunToEnd();
        const game::GameProgressData& record = core.GameProgressData();
        EXPECT_EQ(record.Energy, c.ExpectedEnergy);
        EXPECT_DOUBLE_EQ(record.GetLastChargeEnergyTimePassSeconds(), c.ExpectedAgo);

        // No save is asked for here; the file must already hold the new values, written during the
        // frames that RunToEnd adds at its end.
        auto saved = game::GameProgressData::FromJsonText(ReadFile(folder.File("save.json")));
        ASSERT_TRUE(saved) << saved.Error;
        EXPECT_EQ(saved.Value->Energy, c.ExpectedEnergy) << "the recharge asked for a save";
        EXPECT_EQ(saved.Value->LastChargeEnergyTime, record.LastChargeEnergyTime);
        Restart();
    }
}

TEST_F(Startup, AnUnreadableProgressFileIsKeptAside) {
    // Four different failures: an object cut short, an empty file, bytes that are not UTF-8, and
    // sound JSON with a value of the wrong type.
    const std::vector<std::string> bads = {std::string("{\"MaxHeight\": 3"), std::string(""),
                                           std::string("\xff\xfe[1,2]"), std::string("{\"Energy\": \"five\"}")};
    for (const std::string& bad : bads) {
        SCOPED_TRACE(bad);
        WriteFile(folder.File("save.json"), bad);
        logs.Clear();
        CoreManager& core = RunToEnd();

        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "LoadGameProcess e"));
        // The newest refused file has the plain name and the older ones move up a number. After
        // the four rounds ".bad" holds the fourth text, ".bad.1" the third, ".bad.2" the second
        // and ".bad.3" the first.
        EXPECT_EQ(ReadFile(folder.File("save.json.bad")), bad);
        EXPECT_FALSE(engine::Files::Exists(folder.File("save.json"))) << "moved aside, not copied";
        EXPECT_EQ(core.GameProgressData().Energy, 5) << "a new game";
        EXPECT_EQ(core.LoadingState(), CommonState::Complete);
        Restart();
    }
    // A later unreadable file never replaces one kept before: the first may hold the real record.
    for (size_t age = 1; age < bads.size(); ++age)
        EXPECT_EQ(ReadFile(folder.File("save.json.bad." + std::to_string(age))), bads[bads.size() - 1 - age]) << age;
}

TEST_F(Startup, UnreadableSettingsFilesGiveTheDefaults) {
    struct Case {
        std::string Config, DebugConfig;
    };
    // Text that is not JSON, JSON that is not an object, a field of the wrong type, and brackets
    // that open 200,000 deep and never close. Each must end in the defaults and not in a crash.
    for (const Case& c : {Case{"not json", "not json"}, Case{"[]", "null"},
                          Case{"{\"IsUseBGM\": 3}", "{\"showDebugFlag\": \"all\"}"},
                          Case{std::string(200000, '['), std::string(200000, '{')}}) {
        const std::string& bad = c.Config;
        WriteFile(folder.File("cf.txt"), c.Config);
        WriteFile(folder.File("dcf.txt"), c.DebugConfig);
        logs.Clear();
        CoreManager& core = RunToEnd();

        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "LoadConfig e"));
        EXPECT_EQ(core.ConfigData(), game::ConfigData());
        EXPECT_EQ(core.LoadingState(), CommonState::Complete);
        // Called by hand, since the start does not read dcf.txt.
        EXPECT_FALSE(core.LoadDebugConfig());
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "LoadDebugConfig e"));
        EXPECT_EQ(core.ShowDebugFlag(), 0);
        EXPECT_EQ(ReadFile(folder.File("cf.txt")), bad) << "a failed read overwrites nothing";
        Restart();
    }
}

TEST_F(Startup, SaveRequestsWhileOneIsPendingCollapseIntoIt) {
    CoreManager& core = RunToEnd();
    // The two requests carry different heights, so the file shows which state of the record was
    // written: the one at the time of the write, 2, not the one at the first request.
    core.GameProgressData().MaxHeight = 1;
    core.SaveGame(false);
    core.GameProgressData().MaxHeight = 2;
    core.SaveGame(false);
    EXPECT_TRUE(core.IsSavingProcess());
    EXPECT_FALSE(engine::Files::Exists(folder.File("save.json"))) << "written a frame later";
    Tick();
    EXPECT_FALSE(core.IsSavingProcess());
    auto saved = game::GameProgressData::FromJsonText(ReadFile(folder.File("save.json")));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved.Value->MaxHeight, 2) << "the pending save writes the record as it is then";

    // With the file gone, a second write would bring it back within the next frames and give
    // itself away.
    std::filesystem::remove(folder.File("save.json"));
    Tick(5);
    EXPECT_FALSE(engine::Files::Exists(folder.File("save.json"))) << "the dropped request wrote nothing";
}

// As a user who is not root, a file without read permission cannot be copied; the rename still
// keeps it, so the next save never replaces the player's only copy.
TEST_F(Startup, AProgressFileWithoutReadPermissionIsMovedAside) {
    const std::string stored = "{\"Energy\": 2}";
    WriteFile(folder.File("save.json"), stored);
    chmod(folder.File("save.json").c_str(), 0);
    // Permissions do not hold for root, so the test first tries to open the file and skips itself
    // if that works.
    if (std::ifstream(folder.File("save.json")).good()) GTEST_SKIP() << "root reads any file";
    CoreManager& core = RunToEnd();
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "LoadGameProcess e"));
    core.SaveGame(false);
    Tick();
    // A rename keeps the file's mode, so the moved file is still unreadable until its permission
    // is given back.
    chmod(folder.File("save.json.bad").c_str(), 0600);
    EXPECT_EQ(ReadFile(folder.File("save.json.bad")), stored);
    // The new save sits beside the kept one and is a whole record of its own.
    EXPECT_TRUE(game::GameProgressData::FromJsonText(ReadFile(folder.File("save.json"))).Ok());
}

// Files nested tens of thousands deep used to overflow the stack at every launch, before the
// unreadable save was kept aside; oversized files delayed the start and went whole into the log.
TEST_F(Startup, DeepOrHugeFilesAreRefusedAndTheGameStarts) {
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The nesting sits once in a field that is followed by others and once in Energy itself, so
    // both ways through the reader meet it.
    const std::string uuidDeep = "{\"Uuid\": " + nested(90'000) + ", \"Energy\": 1}";
    const std::string energyDeep = "{\"Energy\": " + nested(50'000) + "}";
    // The name alone is as long as the limit, so with the text around it the file is just over.
    const std::string huge = "{\"Nickname\": \"" + std::string(CoreManager::MAX_RECORD_FILE_BYTES, 'n') + "\"}";
    const std::string longText = "\"" + std::string(500'000, 'e') + "\"";
    // Well-formed and within reach of the parser, but each of the three files finds a field of its
    // own with a value that does not convert. A log line quoting the value whole would run to half
    // a million characters.
    const std::string longValue =
        "{\"Energy\": " + longText + ", \"Language\": " + longText + ", \"showDebugFlag\": " + longText + "}";
    for (const std::string& bad : {uuidDeep, energyDeep, huge, longValue}) {
        SCOPED_TRACE(bad.substr(0, 30));
        WriteFile(folder.File("save.json"), bad);
        WriteFile(folder.File("cf.txt"), bad);
        WriteFile(folder.File("dcf.txt"), bad);
        logs.Clear();
        CoreManager& core = RunToEnd();

        EXPECT_EQ(core.LoadingState(), CommonState::Complete);
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "LoadGameProcess e"));
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "LoadConfig e"));
        EXPECT_EQ(core.GameProgressData().Energy, 5) << "a new game";
        EXPECT_EQ(core.ConfigData(), game::ConfigData());
        EXPECT_FALSE(core.LoadDebugConfig());
        EXPECT_EQ(ReadFile(folder.File("save.json.bad")), bad);
        for (const testing_support::LogEntry& entry : logs.Entries()) {
            // Looks at every entry of the round, not just the errors about these files.
            EXPECT_LT(entry.Message.size(), 400u) << "log lines quote excerpts: " << entry.Message.substr(0, 120);
        }
        Restart();
        // Cleared away so that the next round's file is not joined by this one under a numbered
        // name.
        std::filesystem::remove(folder.File("save.json.bad"));
    }
}

size_t GameDataStoreLimit() { return engine::GameDataStore::MAX_RESOURCE_BYTES; }

class StartupWithGameData : public Startup {
protected:
    // Sets the path on the current engine only. dataFolder stays empty, so Restart does not repeat
    // it and each round calls this again. The folder holds nothing but the game data, so there are
    // no terms either.
    void UseGameData(const std::string& text) {
        WriteFile(assets.File("gde_data.json"), text);
        engine::Application::SetDataPath(assets.Path());
    }
    testing_support::TempFolder assets;
};

// Without the energy settings the game ran on zeroes without a word: no energy, no recharge.
TEST_F(StartupWithGameData, StopsWithTheSameMessageWhenTheSettingsOrTheTextAreUnusable) {
    // A sound entry of another kind, so the first case is valid game data that lacks just the
    // settings.
    const std::string pool = R"("op_none": {"_gdeSchema": "ObjectPool", "pre_load_count": 0})";
    // The settings are absent, are a number instead of an object, hold a value nested 50,000 deep,
    // or the whole text is past the size limit. All four must lead to the same message about a
    // damaged file.
    const std::string cases[] = {
        "{" + pool + "}",
        R"({"setting_normal": 5})",
        R"({"setting_normal": {"_gdeSchema": "Settings", "max_energy": )" + std::string(50'000, '[') +
            std::string(50'000, ']') + "}}",
        "{\"" + std::string(GameDataStoreLimit() + 1, 'k') + "\": 1}",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        UseGameData(text);
        logs.Clear();
        Begin();
        CoreManager& core = *CoreManager::Instance();
        auto* bar = engine::FindObjectOfType<game::CommonLoadingProgress>();
        // The start stops on the message, so there is no end to wait for; 60 frames give it time
        // to go on if it wrongly could.
        Tick(60);

        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "The game data \"gde_data\" could not be read"));
        EXPECT_EQ(bar->ErrorMessage(), CoreManager::DamagedFileMessage("gde_data.json"));
        EXPECT_TRUE(core.IsLoadingProcess());
        EXPECT_FALSE(engine::SceneManager::IsLoaded(game::SceneNames::InGame));
        for (const testing_support::LogEntry& entry : logs.Entries()) EXPECT_LT(entry.Message.size(), 400u);
        Restart();
    }
}

TEST_F(StartupWithGameData, FieldsThatDoNotConvertStillLoadAsZeros) {
    // One field holds text that is no number, the others are sound. The entry must not be thrown
    // away as a whole: start_energy is still read, and a new game begins with 4.
    UseGameData(R"({"setting_normal": {"_gdeSchema": "Settings", "max_energy": "abc", "start_energy": 4,
                   "energy_charge_sec": 600, "ad_charge_energy": 1}})");
    CoreManager& core = RunToEnd();
    EXPECT_EQ(core.LoadingState(), CommonState::Complete);
    EXPECT_EQ(core.GameProgressData().Energy, 4);
}

TEST_F(Startup, ALeftoverTemporarySaveIsRemoved) {
    // What an interrupted write leaves behind. Its energy of 1 differs from the 3 in the real
    // file, so the value loaded tells which of the two was read.
    WriteFile(folder.File("save.json.tmp"), "{\"Energy\": 1, \"Nick");
    game::GameProgressData stored;
    stored.Energy = 3;
    WriteFile(folder.File("save.json"), stored.ToJsonText());
    CoreManager& core = RunToEnd();
    EXPECT_EQ(PlayerFiles(), std::set<std::string>{"save.json"});
    EXPECT_EQ(core.GameProgressData().Energy, 3) << "the whole file is read, not the leftover";
}

TEST_F(Startup, AFailedSaveIsLoggedAndTheNextRequestWrites) {
    CoreManager& core = RunToEnd();
    // A folder in the file's place: the rename of the new content over it fails.
    std::filesystem::create_directory(folder.File("save.json"));
    core.GameProgressData().MaxHeight = 4;
    core.SaveGame(false);
    Tick();
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "SaveString"));
    // The pending mark must drop after a failure too. If it stayed, the next request would
    // collapse into a save that never comes.
    EXPECT_FALSE(core.IsSavingProcess());
    // The name listed here is the folder that blocks the write.
    EXPECT_EQ(PlayerFiles(), std::set<std::string>{"save.json"}) << "no temporary file is left";

    std::filesystem::remove(folder.File("save.json"));
    core.SaveGame(false);
    Tick();
    auto saved = game::GameProgressData::FromJsonText(ReadFile(folder.File("save.json")));
    ASSERT_TRUE(saved) << saved.Error;
    EXPECT_EQ(saved.Value->MaxHeight, 4);

    // A request after a finished write makes a save of its own.
    core.GameProgressData().MaxHeight = 6;
    core.SaveGame(false);
    EXPECT_TRUE(core.IsSavingProcess());
    Tick();
    saved = game::GameProgressData::FromJsonText(ReadFile(folder.File("save.json")));
    ASSERT_TRUE(saved) << saved.Error;
    EXPECT_EQ(saved.Value->MaxHeight, 6);
}

TEST_F(Startup, DebugFlagsStartAtZeroAndAreWrittenAndReadOnRequest) {
    // A value other than 0, so the first check can tell a file that was not read from one that
    // was.
    WriteFile(folder.File("dcf.txt"), "{\n  \"showDebugFlag\": 12\n}");
    CoreManager& core = RunToEnd();
    EXPECT_EQ(core.ShowDebugFlag(), 0) << "the start-up does not read dcf.txt";
    EXPECT_TRUE(core.LoadDebugConfig());
    EXPECT_EQ(core.ShowDebugFlag(), 12);

    core.SetShowDebugFlag(64);
    core.SaveDebugConfig();
    EXPECT_EQ(ReadFile(folder.File("dcf.txt")), "{\n  \"showDebugFlag\": 64\n}");
    for (const int64_t flag : {int64_t{0}, int64_t{64}, int64_t{512}}) EXPECT_FALSE(core.IsUseDebugFlag(flag)) << flag;

    CoreManager::DeleteDebugConfigData();
    // With the file gone LoadDebugConfig returns false and leaves the flag at 64, whereas an
    // unreadable file sets it to 0.
    EXPECT_FALSE(engine::Files::Exists(folder.File("dcf.txt")));
    EXPECT_FALSE(core.LoadDebugConfig());
    EXPECT_EQ(core.ShowDebugFlag(), 64) << "an absent file changes nothing";
}

TEST_F(Startup, DeletingTheSaveDataRemovesTheKeptAsideFilesToo) {
    CoreManager::DeleteSaveData(); // no file: nothing happens
    EXPECT_TRUE(PlayerFiles().empty());
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0u);

    WriteFile(folder.File("save.json"), "{}");
    WriteFile(folder.File("save.json.bad"), "{");
    WriteFile(folder.File("save.json.bad.1"), "{");
    // The number 4 follows 1 with a gap, so a deletion that counts upwards and stops at the first
    // missing number would leave this file behind.
    WriteFile(folder.File("save.json.bad.4"), "{");
    WriteFile(folder.File("cf.txt"), "{}");
    CoreManager::DeleteSaveData();
    EXPECT_EQ(PlayerFiles(), std::set<std::string>{"cf.txt"}) << "the settings file is never deleted";
}

} // namespace
