#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/SoundTable.h"

namespace engine {

// Plays what the audio package asks for. Volumes arrive as the final 0..1 factor before the
// table's own loudness of the group or playlist; the backend multiplies that in.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Decodes every file of the table, once; later plays use what was loaded here.
    virtual void Load(const SoundTable& table) = 0;
    virtual void PlaySound(const std::string& group, float volume) = 0;
    virtual void StopAllSounds() = 0;
    virtual void PlayMusic(const std::string& playlist, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void PauseMusic(bool paused) = 0;
    virtual void SetMusicVolume(float volume) = 0;
};

// Named sound groups played once, and playlists of music, with volumes and mute states.
// Effects and music each have their own master volume. Without a backend (tests, no sound
// device) it keeps its state and stays silent.
//
// Mute states: muting the playlists silences the music but keeps its state, so unmuting plays
// the current playlist again if it is still meant to play; muting the mixer silences the
// effects and plays none until unmuted.
class AudioPackage {
public:
    // Loads the table into the backend at start-up. Loading again replaces the table.
    static void Load(const SoundTable& table);
    static const SoundTable& Table();

    static void PlaySoundOnce(const std::string& group, float volume = 1.0f);
    static void StopAllSounds();
    // Stops every effect and the playlist.
    static void StopAll();

    static void StartPlaylist(const std::string& playlist);
    static void StopPlaylist();
    static void PausePlaylist();
    static void ResumePlaylist();
    // One playlist plays at a time, so these act on it.
    static void PauseAllPlaylists() { PausePlaylist(); }
    static void ResumeAllPlaylists() { ResumePlaylist(); }
    static void SetPlaylistVolume(float volume);
    static float PlaylistVolume();
    static const std::string& CurrentPlaylist();
    // Started, not stopped and not paused (muting does not change it).
    static bool IsPlaylistPlaying();
    static bool IsPlaylistPaused();

    // Master volumes, 0..1.
    static void SetEffectsVolume(float volume);
    static float EffectsVolume();
    static void SetMusicVolume(float volume);
    static float MusicVolume();

    static bool ArePlaylistsMuted();
    static void SetPlaylistsMuted(bool muted);
    static bool IsMixerMuted();
    static void SetMixerMuted(bool muted);

    static void SetBackend(AudioBackend* backend);
    static AudioBackend* Backend();

    // Sound groups asked for so far, in order, whether or not they were heard (tests): at least
    // the latest PLAYED_SOUNDS_KEPT of them.
    static const std::vector<std::string>& PlayedSounds();
    static constexpr size_t PLAYED_SOUNDS_KEPT = 256;
};

} // namespace engine
