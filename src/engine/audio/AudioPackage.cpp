#include "engine/audio/AudioPackage.h"

namespace engine {

namespace {
struct AudioState {
    AudioBackend* backend = nullptr;
    std::string playlist;
    bool playing = false;
    bool paused = false;
    float playlistVolume = 1.0f;
    bool playlistsMuted = false;
    bool mixerMuted = false;
    std::vector<std::string> played;
};

AudioState& State() {
    static AudioState state;
    return state;
}
} // namespace

void AudioPackage::PlaySoundOnce(const std::string& group, float volume) {
    auto& s = State();
    s.played.push_back(group);
    if (s.backend && !s.mixerMuted) s.backend->PlaySound(group, volume);
}

void AudioPackage::StopAllSounds() {
    if (State().backend) State().backend->StopAllSounds();
}

void AudioPackage::StartPlaylist(const std::string& playlist) {
    auto& s = State();
    s.playlist = playlist;
    s.playing = true;
    s.paused = false;
    if (s.backend && !s.playlistsMuted) s.backend->PlayMusic(playlist, s.playlistVolume);
}

void AudioPackage::StopPlaylist() {
    auto& s = State();
    s.playing = false;
    s.paused = false;
    if (s.backend) s.backend->StopMusic();
}

void AudioPackage::PausePlaylist() {
    auto& s = State();
    if (!s.playing || s.paused) return;
    s.paused = true;
    if (s.backend) s.backend->PauseMusic(true);
}

void AudioPackage::ResumePlaylist() {
    auto& s = State();
    if (!s.playing || !s.paused) return;
    s.paused = false;
    if (s.backend) s.backend->PauseMusic(false);
}

void AudioPackage::SetPlaylistVolume(float volume) {
    auto& s = State();
    s.playlistVolume = volume;
    if (s.backend) s.backend->SetMusicVolume(volume);
}

float AudioPackage::PlaylistVolume() { return State().playlistVolume; }
const std::string& AudioPackage::CurrentPlaylist() { return State().playlist; }
bool AudioPackage::IsPlaylistPlaying() { return State().playing && !State().paused; }

bool AudioPackage::ArePlaylistsMuted() { return State().playlistsMuted; }
void AudioPackage::SetPlaylistsMuted(bool muted) {
    auto& s = State();
    if (s.playlistsMuted == muted) return;
    s.playlistsMuted = muted;
    if (!s.backend || !s.playing) return;
    if (muted) s.backend->StopMusic();
    else s.backend->PlayMusic(s.playlist, s.playlistVolume);
}

bool AudioPackage::IsMixerMuted() { return State().mixerMuted; }
void AudioPackage::SetMixerMuted(bool muted) { State().mixerMuted = muted; }

void AudioPackage::SetBackend(AudioBackend* backend) { State().backend = backend; }

void AudioPackage::ResetForTests() {
    AudioBackend* backend = State().backend;
    State() = AudioState{};
    State().backend = backend;
}

const std::vector<std::string>& AudioPackage::PlayedSounds() { return State().played; }

} // namespace engine
