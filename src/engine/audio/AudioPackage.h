#pragma once

#include <string>
#include <vector>

namespace engine {

// Plays what the audio package is asked to play; the SDL platform installs one on SDL_mixer.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void PlaySound(const std::string& group, float volume) = 0;
    virtual void StopAllSounds() = 0;
    virtual void PlayMusic(const std::string& playlist, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void PauseMusic(bool paused) = 0;
    virtual void SetMusicVolume(float volume) = 0;
};

// Named sound groups played once, and playlists of music, with volumes and mute states.
// Without a backend (tests, no sound device) it keeps its state and stays silent.
class AudioPackage {
public:
    static void PlaySoundOnce(const std::string& group, float volume = 1.0f);
    static void StopAllSounds();

    static void StartPlaylist(const std::string& playlist);
    static void StopPlaylist();
    static void PausePlaylist();
    static void ResumePlaylist();
    static void PauseAllPlaylists() { PausePlaylist(); }
    static void ResumeAllPlaylists() { ResumePlaylist(); }
    static void SetPlaylistVolume(float volume);
    static float PlaylistVolume();
    static const std::string& CurrentPlaylist();
    static bool IsPlaylistPlaying();

    static bool ArePlaylistsMuted();
    static void SetPlaylistsMuted(bool muted);
    static bool IsMixerMuted();
    static void SetMixerMuted(bool muted);

    static void SetBackend(AudioBackend* backend);
    static void ResetForTests();

    // Sound groups played so far, in order (tests).
    static const std::vector<std::string>& PlayedSounds();
};

} // namespace engine
