/*
 * Keeps the sound and music settings and turns each request into calls on an optional backend. The
 * methods share one AudioState, fetched through RunServices::Current(), and record what was asked
 * whether or not a backend is attached. Music calls reach the backend only while MusicAudible()
 * holds. The stored name, volumes and pause flag are therefore enough to bring the music back when
 * playlists are unmuted or a backend arrives late.
 */
#include "engine/audio/AudioPackage.h"

#include "engine/EngineServices.h"
#include "engine/RunServices.h"

#include <algorithm>

namespace engine {

namespace {
struct AudioState {
    // Not owned: nothing here deletes it, so it must outlive its stay in this field. Null means
    // silent.
    AudioBackend* backend = nullptr;
    SoundTable table;
    std::string playlist;
    bool playing = false;
    // Only has meaning while playing is true; starting and stopping both clear it.
    bool paused = false;
    float playlistVolume = 1.0f;
    float effectsVolume = 1.0f;
    float musicVolume = 1.0f;
    bool playlistsMuted = false;
    bool mixerMuted = false;
    std::vector<std::string> played;
};

AudioState& State() { return RunServices::Current().Get<AudioState>(); }

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Both factors lie in 0..1, so the product does too: playlist 0.5 with master 0.4 gives 0.2.
float MusicLevel() { return Clamp01(State().playlistVolume) * State().musicVolume; }

// The backend hears music only while a playlist is meant to play and music is not muted.
bool MusicAudible() { return State().playing && !State().playlistsMuted; }
} // namespace

void AudioPackage::Load(const SoundTable& table) {
    auto& s = State();
    s.table = table;
    if (s.backend) s.backend->Load(s.table);
}

const SoundTable& AudioPackage::Table() { return State().table; }

// The request is recorded before the mute check, so muted sounds are listed too. At 512 entries
// the oldest 256 are dropped and the new one makes 257, so the trimming runs once in 256 plays
// instead of on each.
void AudioPackage::PlaySoundOnce(const std::string& group, float volume) {
    auto& s = State();
    // The record is for tests; a long session keeps only the latest sounds, not every one.
    if (s.played.size() >= 2 * PLAYED_SOUNDS_KEPT)
        s.played.erase(s.played.begin(), s.played.end() - static_cast<std::ptrdiff_t>(PLAYED_SOUNDS_KEPT));
    s.played.push_back(group);
    // The effects volume is read at this moment; changing it later does not touch sounds already
    // playing.
    if (s.backend && !s.mixerMuted) s.backend->PlaySound(group, Clamp01(volume) * s.effectsVolume);
}

void AudioPackage::StopAllSounds() {
    if (State().backend) State().backend->StopAllSounds();
}

void AudioPackage::StopAll() {
    StopAllSounds();
    StopPlaylist();
}

void AudioPackage::StartPlaylist(const std::string& playlist) {
    auto& s = State();
    s.playlist = playlist;
    s.playing = true;
    s.paused = false;
    // While the playlists are muted only the state changes; SetPlaylistsMuted(false) then starts
    // this playlist.
    if (s.backend && MusicAudible()) s.backend->PlayMusic(playlist, MusicLevel());
}

void AudioPackage::StopPlaylist() {
    auto& s = State();
    // Read before playing is cleared: afterwards MusicAudible() is false and the backend would
    // never be told to stop.
    const bool wasAudible = MusicAudible();
    s.playing = false;
    s.paused = false;
    if (s.backend && wasAudible) s.backend->StopMusic();
}

void AudioPackage::PausePlaylist() {
    auto& s = State();
    // A repeated pause, or one with nothing started, changes nothing and does not reach the
    // backend.
    if (!s.playing || s.paused) return;
    s.paused = true;
    if (s.backend && MusicAudible()) s.backend->PauseMusic(true);
}

void AudioPackage::ResumePlaylist() {
    auto& s = State();
    if (!s.playing || !s.paused) return;
    s.paused = false;
    if (s.backend && MusicAudible()) s.backend->PauseMusic(false);
}

void AudioPackage::SetPlaylistVolume(float volume) {
    auto& s = State();
    s.playlistVolume = Clamp01(volume);
    if (s.backend && MusicAudible()) s.backend->SetMusicVolume(MusicLevel());
}

float AudioPackage::PlaylistVolume() { return State().playlistVolume; }
const std::string& AudioPackage::CurrentPlaylist() { return State().playlist; }
bool AudioPackage::IsPlaylistPlaying() { return State().playing && !State().paused; }
bool AudioPackage::IsPlaylistPaused() { return State().playing && State().paused; }

void AudioPackage::SetEffectsVolume(float volume) { State().effectsVolume = Clamp01(volume); }
float AudioPackage::EffectsVolume() { return State().effectsVolume; }

void AudioPackage::SetMusicVolume(float volume) {
    auto& s = State();
    s.musicVolume = Clamp01(volume);
    if (s.backend && MusicAudible()) s.backend->SetMusicVolume(MusicLevel());
}
float AudioPackage::MusicVolume() { return State().musicVolume; }

bool AudioPackage::ArePlaylistsMuted() { return State().playlistsMuted; }
void AudioPackage::SetPlaylistsMuted(bool muted) {
    auto& s = State();
    if (s.playlistsMuted == muted) return;
    // Audibility is compared before and after the change, so unmuting with no playlist started
    // plays nothing.
    const bool wasAudible = MusicAudible();
    s.playlistsMuted = muted;
    if (!s.backend) return;
    if (wasAudible && !MusicAudible()) s.backend->StopMusic();
    if (!wasAudible && MusicAudible()) {
        s.backend->PlayMusic(s.playlist, MusicLevel());
        // PlayMusic starts the track running, so a playlist that was paused, even while muted, has
        // to be paused again.
        if (s.paused) s.backend->PauseMusic(true);
    }
}

bool AudioPackage::IsMixerMuted() { return State().mixerMuted; }
void AudioPackage::SetMixerMuted(bool muted) {
    auto& s = State();
    if (s.mixerMuted == muted) return;
    s.mixerMuted = muted;
    // Effects cut off here do not come back on unmuting; only later plays are heard.
    if (muted && s.backend) s.backend->StopAllSounds();
}

void AudioPackage::SetBackend(AudioBackend* backend) {
    auto& s = State();
    if (s.backend == backend) return;
    // The old backend is still called here, so it must be alive when it is replaced or set to
    // null.
    if (s.backend && MusicAudible()) s.backend->StopMusic();
    s.backend = backend;
    if (!backend) return;
    // A backend that arrives late catches up: it loads the table and takes over the music.
    if (!s.table.Groups.empty() || !s.table.Playlists.empty()) backend->Load(s.table);
    // Comes after the table is loaded, because the backend looks the playlist up in it.
    if (MusicAudible()) {
        backend->PlayMusic(s.playlist, MusicLevel());
        if (s.paused) backend->PauseMusic(true);
    }
}

AudioBackend* AudioPackage::Backend() { return State().backend; }

const std::vector<std::string>& AudioPackage::PlayedSounds() { return State().played; }

namespace services {
void MakeAudio(RunServices& services) { services.Make<AudioState>(); }
} // namespace services

} // namespace engine
