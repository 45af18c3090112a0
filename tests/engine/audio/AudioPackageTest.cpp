/*
 * Checks AudioPackage, the static front for sounds and playlists, by putting a backend under it
 * that writes calls down as text. A test drives the package, then compares the list from Take with
 * the exact calls and their order, so a superfluous call fails it as surely as a lacking one. The
 * package's own answers, such as IsPlaylistPlaying, are checked apart from that, because they tell
 * what is meant to play, which may differ from what the backend was told while muted or without a
 * backend.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioPackage.h"

namespace {

using engine::AudioPackage;

// Writes down every call the package makes, one line each.
class RecordingBackend : public engine::AudioBackend {
public:
    std::vector<std::string> Calls;
    // Counted apart from Calls, because Take empties the list but leaves this number standing.
    int Loads = 0;

    void Load(const engine::SoundTable& table) override {
        ++Loads;
        // Notes just the number of groups, enough to tell that the filled table arrived.
        Calls.push_back("load " + std::to_string(table.Groups.size()));
    }
    void PlaySound(const std::string& group, float volume) override { Calls.push_back("sound " + group + " " + Level(volume)); }
    void StopAllSounds() override { Calls.push_back("stop sounds"); }
    void PlayMusic(const std::string& playlist, float volume) override { Calls.push_back("music " + playlist + " " + Level(volume)); }
    void StopMusic() override { Calls.push_back("stop music"); }
    void PauseMusic(bool paused) override { Calls.push_back(paused ? "pause" : "resume"); }
    void SetMusicVolume(float volume) override { Calls.push_back("music volume " + Level(volume)); }

    // Hands over the list and leaves it empty, so the next check sees only the calls made since.
    std::vector<std::string> Take() { return std::exchange(Calls, {}); }

private:
    // Volume as a whole percentage. The added 0.5 rounds to the nearest number: a product that
    // comes out just under 40 would otherwise be cut to 39.
    static std::string Level(float v) { return std::to_string(static_cast<int>(v * 100.0f + 0.5f)); }
};

class AudioPackageTest : public ::testing::Test {
protected:
    // With no table loaded and no music playing this makes no call on the backend, so the expected
    // lists begin with the test's own steps.
    AudioPackageTest() { AudioPackage::SetBackend(&backend); }
    ~AudioPackageTest() override {
        // The backend is a member and dies with the fixture; the package must let go of the
        // pointer first.
        AudioPackage::SetBackend(nullptr);
    }
    RecordingBackend backend;
    using Calls = std::vector<std::string>;
};

TEST_F(AudioPackageTest, PlaylistStartsPausesResumesAndStops) {
    AudioPackage::StartPlaylist("LobbyBGM");
    AudioPackage::SetPlaylistVolume(0.4f);
    EXPECT_TRUE(AudioPackage::IsPlaylistPlaying());
    AudioPackage::PauseAllPlaylists();
    AudioPackage::PauseAllPlaylists(); // already paused: nothing more
    EXPECT_TRUE(AudioPackage::IsPlaylistPaused());
    EXPECT_FALSE(AudioPackage::IsPlaylistPlaying());
    AudioPackage::ResumeAllPlaylists();
    AudioPackage::StopAll();
    AudioPackage::ResumePlaylist(); // nothing is playing: nothing to resume
    // The second pause and the resume after StopAll leave no entry, and StopAll silences the
    // sounds before the music.
    EXPECT_EQ(backend.Take(), (Calls{"music LobbyBGM 100", "music volume 40", "pause", "resume", "stop sounds",
                                     "stop music"}));
    EXPECT_FALSE(AudioPackage::IsPlaylistPlaying());
    // Stopping keeps the name of the playlist; whether it plays has to be asked separately.
    EXPECT_EQ(AudioPackage::CurrentPlaylist(), "LobbyBGM");
}

TEST_F(AudioPackageTest, EffectsAndMusicHaveTheirOwnMasterVolumes) {
    AudioPackage::SetEffectsVolume(0.5f);
    // No music is playing yet, so the volume is kept without a call and first shows when the
    // playlist starts.
    AudioPackage::SetMusicVolume(0.5f);
    AudioPackage::PlaySoundOnce("SFX_Crash", 0.8f);
    AudioPackage::StartPlaylist("InGameBGM");
    AudioPackage::SetPlaylistVolume(0.4f);
    AudioPackage::SetMusicVolume(1.0f);
    AudioPackage::SetPlaylistVolume(3.0f); // held to full volume
    // The level sent is the master volume times the sound's or playlist's own: 0.5 * 0.8 = 40, 0.5
    // * 1 = 50, 0.5 * 0.4 = 20, then 1 * 0.4 = 40 once the master is full. The last request, 3, is
    // held to 1 and gives 100.
    EXPECT_EQ(backend.Take(), (Calls{"sound SFX_Crash 40", "music InGameBGM 50", "music volume 20", "music volume 40",
                                     "music volume 100"}));
}

// One row of the mute table. Name becomes part of the test's name, so it must be unique and made
// of letters, digits or underscores. PlayingAfter is the package's answer, which stays true for a
// playlist that is merely muted.
struct MuteCase {
    const char* Name;
    std::vector<std::string> Steps;
    std::vector<std::string> Expected;
    bool PlayingAfter;
};

class AudioMuteCases : public AudioPackageTest, public ::testing::WithParamInterface<MuteCase> {};

// Steps: start, stop, pause, resume, mute, unmute (playlists), mutefx, unmutefx (mixer), play.
TEST_P(AudioMuteCases, BackendHearsOnlyWhatIsAudible) {
    // A step with an unknown name ends the test at once, since FAIL returns from it; a typing
    // error in a row cannot pass as a step that did nothing.
    for (const std::string& step : GetParam().Steps) {
        if (step == "start") AudioPackage::StartPlaylist("LobbyBGM");
        else if (step == "stop") AudioPackage::StopPlaylist();
        else if (step == "pause") AudioPackage::PausePlaylist();
        else if (step == "resume") AudioPackage::ResumePlaylist();
        else if (step == "mute") AudioPackage::SetPlaylistsMuted(true);
        else if (step == "unmute") AudioPackage::SetPlaylistsMuted(false);
        else if (step == "mutefx") AudioPackage::SetMixerMuted(true);
        else if (step == "unmutefx") AudioPackage::SetMixerMuted(false);
        else if (step == "play") AudioPackage::PlaySoundOnce("UI_General_Touch");
        else FAIL() << step;
    }
    EXPECT_EQ(backend.Take(), GetParam().Expected);
    EXPECT_EQ(AudioPackage::IsPlaylistPlaying(), GetParam().PlayingAfter);
}

// Muting playlists stops the music at the backend while the package remembers what should play and
// whether it is paused. Unmuting therefore starts the playlist anew and, if it was paused, pauses
// it straight after. The mixer's mute is separate: it stops and holds back sounds but leaves music
// alone, and a sound asked for meanwhile is not made up for later.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioMuteCases,
    ::testing::Values(
        MuteCase{"StartWhileMutedWaitsForUnmute", {"mute", "start", "unmute"}, {"music LobbyBGM 100"}, true},
        MuteCase{"MuteStopsTheMusicButNotThePlaylist", {"start", "mute"}, {"music LobbyBGM 100", "stop music"}, true},
        MuteCase{"UnmuteAfterStopPlaysNothing", {"start", "mute", "stop", "unmute"}, {"music LobbyBGM 100", "stop music"},
                 false},
        MuteCase{"PausedMusicComesBackPaused", {"start", "pause", "mute", "unmute"},
                 {"music LobbyBGM 100", "pause", "stop music", "music LobbyBGM 100", "pause"}, false},
        MuteCase{"PauseAndResumeWhileMutedStaySilent", {"start", "mute", "pause", "resume"},
                 {"music LobbyBGM 100", "stop music"}, true},
        MuteCase{"MutedMixerPlaysNoEffectsAndStopsThePlayingOnes", {"play", "mutefx", "play", "unmutefx", "play"},
                 {"sound UI_General_Touch 100", "stop sounds", "sound UI_General_Touch 100"}, false},
        MuteCase{"MutedMixerLeavesTheMusic", {"mutefx", "start"}, {"stop sounds", "music LobbyBGM 100"}, true}),
    [](const ::testing::TestParamInfo<MuteCase>& c) { return std::string(c.param.Name); });

TEST_F(AudioPackageTest, MutedSoundsAreStillCountedAsAskedFor) {
    AudioPackage::SetMixerMuted(true);
    // Throws away the "stop sounds" entry from muting, so that the empty list below speaks for the
    // play call alone.
    backend.Take();
    AudioPackage::PlaySoundOnce("SFX_Animal_Landing1");
    EXPECT_EQ(AudioPackage::PlayedSounds(), (Calls{"SFX_Animal_Landing1"}));
    EXPECT_TRUE(backend.Take().empty());
}

TEST_F(AudioPackageTest, ALongSessionKeepsOnlyTheLatestSoundsAskedFor) {
    // Far more than is kept, and 3 over a multiple, so the count does not end on a round number.
    const size_t played = 10 * AudioPackage::PLAYED_SOUNDS_KEPT + 3;
    for (size_t i = 0; i < played; ++i) AudioPackage::PlaySoundOnce("SFX_" + std::to_string(i));
    const auto& kept = AudioPackage::PlayedSounds();
    // An assertion, because the index below subtracts from size(): with fewer entries the unsigned
    // result would wrap round to a huge one.
    ASSERT_GE(kept.size(), AudioPackage::PLAYED_SOUNDS_KEPT);
    // The list may grow past the number kept before it is shortened, but stays below twice that
    // number.
    EXPECT_LT(kept.size(), 2 * AudioPackage::PLAYED_SOUNDS_KEPT);
    EXPECT_EQ(kept.back(), "SFX_" + std::to_string(played - 1));
    // Together with the check of the last entry this shows that the newest ones survive: counted
    // back from the end, the entry at that distance is the one asked for that many plays ago.
    EXPECT_EQ(kept[kept.size() - AudioPackage::PLAYED_SOUNDS_KEPT],
              "SFX_" + std::to_string(played - AudioPackage::PLAYED_SOUNDS_KEPT));
}

TEST_F(AudioPackageTest, TableIsLoadedOnceAtStartUpNotOnPlay) {
    engine::SoundTable table;
    table.Groups["SFX_Crash"] = {{"crash.ogg"}, 1.0f};
    // The backend is already in place and gets the table here; the five plays that follow must not
    // load it again.
    AudioPackage::Load(table);
    for (int i = 0; i < 5; ++i) AudioPackage::PlaySoundOnce("SFX_Crash");
    EXPECT_EQ(backend.Loads, 1);

    // A backend that arrives after the table (a device opened late) loads it once, and takes
    // over the music that is meant to be playing.
    AudioPackage::StartPlaylist("LobbyBGM");
    RecordingBackend late;
    AudioPackage::SetBackend(&late);
    AudioPackage::PlaySoundOnce("SFX_Crash");
    EXPECT_EQ(late.Loads, 1);
    // The order matters: the table comes first, then the music already meant to play, and then the
    // new sound.
    EXPECT_EQ(late.Take(), (Calls{"load 1", "music LobbyBGM 100", "sound SFX_Crash 100"}));
    // The backend being replaced is told to stop, or the playlist would go on in both.
    EXPECT_EQ(backend.Take().back(), "stop music");
    // The late backend is local and dies at the end of this test, so the package must not be left
    // pointing to it.
    AudioPackage::SetBackend(&backend);
}

TEST_F(AudioPackageTest, WithoutABackendStateIsKeptSilently) {
    AudioPackage::SetBackend(nullptr);
    AudioPackage::StartPlaylist("InGameBGM");
    AudioPackage::SetPlaylistVolume(0.4f);
    AudioPackage::SetPlaylistsMuted(true);
    AudioPackage::PlaySoundOnce("SFX_Scream");
    // Still playing although muted and without a backend: the answer comes from the package's own
    // state.
    EXPECT_TRUE(AudioPackage::IsPlaylistPlaying());
    EXPECT_FLOAT_EQ(AudioPackage::PlaylistVolume(), 0.4f);
    EXPECT_TRUE(AudioPackage::ArePlaylistsMuted());
    EXPECT_EQ(AudioPackage::PlayedSounds(), (Calls{"SFX_Scream"}));
}

} // namespace
