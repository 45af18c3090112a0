/*
 * Checks that the sound table holds the names the game plays, and that the SDL backend loads that
 * table's files up front and plays from it. The backend tests choose SDL's audio driver through
 * the environment before they create a backend, and capture the log to tell silent success from a
 * reported failure.
 */
#include <cstdlib>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioPackage.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/log/Log.h"
#include "scenes/preload/GameSounds.h"
#include "support/LogCapture.h"

namespace {

// Every name the game and its windows play.
const char* const kGroups[] = {"UI_General_Touch",     "SFX_Animal_Landing1",      "SFX_Animal_Landing2",
                               "SFX_Animal_Landing3",  "SFX_Animal_Landing4",      "SFX_Animal_Landing5",
                               "SFX_Animal_Landing6",  "SFX_Animal_Landing7",      "SFX_Scream",
                               "SFX_Crash",            "BGM_InGame_Record_Result", "BGM_InGame_Normal_Result"};
const char* const kPlaylists[] = {"LobbyBGM", "InGameBGM"};

// Only the presence of the names is checked here; whether the files load is left to the backend
// test below.
TEST(GameSounds, TableNamesEverySoundTheGamePlays) {
    const engine::SoundTable table = game::GameSounds::Table(CRITTER_ASSETS_DIR);
    for (const char* name : kGroups) EXPECT_TRUE(table.Groups.count(name)) << name;
    for (const char* name : kPlaylists) EXPECT_TRUE(table.Playlists.count(name)) << name;
}

// SDL's dummy driver decodes and mixes without a sound card, so the real files are loaded here.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    // SDL reads the variable when audio starts, so it has to be set before a test body creates its
    // backend. The last argument replaces a value already set outside.
    SdlAudioBackendTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    ~SdlAudioBackendTest() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SdlAudioBackendTest, LoadsEveryFileOnceAtStartAndPlaysWithoutLoadingAgain) {
    engine::SdlAudioBackend backend;
    ASSERT_TRUE(backend.IsReady());
    const engine::SoundTable table = game::GameSounds::Table(CRITTER_ASSETS_DIR);
    // A set, because groups and playlists may share a file, and a shared file must be loaded and
    // counted once.
    std::set<std::string> files;
    for (const auto& [name, group] : table.Groups) files.insert(group.Files.begin(), group.Files.end());
    for (const auto& [name, playlist] : table.Playlists) files.insert(playlist.File);

    testing_support::LogCapture log;
    backend.Load(table);
    EXPECT_EQ(backend.LoadedFileCount(), files.size());
    for (const char* name : kGroups) backend.PlaySound(name, 1.0f);
    backend.PlayMusic("InGameBGM", 0.4f);
    backend.PauseMusic(true);
    backend.PauseMusic(false);
    backend.StopMusic();
    backend.StopAllSounds();
    // An unchanged count after playing shows that no call went back to load a file.
    EXPECT_EQ(backend.LoadedFileCount(), files.size());
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().Message;
}

TEST_F(SdlAudioBackendTest, MissingFilesAndUnknownNamesAreLoggedAndSilent) {
    engine::SdlAudioBackend backend;
    ASSERT_TRUE(backend.IsReady());
    engine::SoundTable table;
    table.Root = "/nonexistent";
    table.Groups["SFX_Crash"] = {{"crash.ogg"}, 1.0f};
    testing_support::LogCapture log;
    backend.Load(table);
    backend.PlaySound("SFX_Crash", 1.0f);
    backend.PlaySound("SFX_Nothing", 1.0f);
    backend.PlayMusic("NoSuchList", 1.0f);
    EXPECT_EQ(backend.LoadedFileCount(), 0u);
    // The count is exact: one message more or fewer from the load and the three plays fails the
    // test.
    EXPECT_EQ(log.Entries().size(), 3u);
}

TEST_F(SdlAudioBackendTest, NoDeviceMeansNotReady) {
    // Replaces the fixture's dummy driver before the backend exists. The capture also starts
    // first, so that messages from the backend's construction are caught.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing_support::LogCapture log;
    engine::SdlAudioBackend backend;
    EXPECT_FALSE(backend.IsReady());
    backend.Load(game::GameSounds::Table(CRITTER_ASSETS_DIR));
    backend.PlaySound("SFX_Crash", 1.0f); // silent, and no crash
    EXPECT_EQ(backend.LoadedFileCount(), 0u);
    EXPECT_FALSE(log.Entries().empty());
}

} // namespace
