/*
 * Plays effects and music through SDL_mixer from files loaded ahead of time. The constructor opens
 * the device and sets _open last; when that fails, the playback calls return without touching the
 * mixer. Load fills two maps keyed by full path, and PlaySound and PlayMusic go from a name to the
 * table entry, then to its path, then to the loaded data.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/log/Log.h"

namespace engine {

namespace {
constexpr int kChannels = 16;

// Maps 0..1 to SDL_mixer's 0..128, rounding to the nearest step: 0.3 gives 38.4, so 38. Values
// outside are clamped first.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Variations of a group are picked with a generator of the audio layer's own, so that playing
// sounds never disturbs the game's seeded random sequence.
std::minstd_rand& VariationRandom() {
    // The seed is fixed and the generator lives as long as the process, so the picks follow the
    // same sequence after each start.
    static std::minstd_rand random(0x5eed);
    return random;
}
} // namespace

SdlAudioBackend::SdlAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio device, the game stays silent: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("Could not open the audio device, the game stays silent: ") + Mix_GetError());
        // Undoes the steps that succeeded, in reverse order; _open stays false, so the destructor
        // does not undo them again.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    _open = true;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!_open) return;
    // Must run while the mixer is still open, since it halts channels and frees mixer data.
    FreeAll();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::FreeAll() {
    // Playback stops before anything is freed, so no channel is left reading a freed chunk.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : _chunks) Mix_FreeChunk(chunk);
    for (auto& [path, music] : _music) Mix_FreeMusic(music);
    _chunks.clear();
    _music.clear();
    _currentPlaylist.clear();
}

void SdlAudioBackend::Load(const SoundTable& table) {
    _table = table;
    if (!_open) return;
    FreeAll();
    for (const auto& [name, group] : _table.Groups) {
        for (const std::string& file : group.Files) {
            const std::string path = _table.PathOf(file);
            // Groups may share a file. Loading it twice would overwrite the map's pointer and leak
            // the first chunk.
            if (_chunks.count(path)) continue;
            if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str())) _chunks[path] = chunk;
            else Log::Warning("Sound '" + name + "' could not load " + path + ": " + Mix_GetError());
        }
    }
    for (const auto& [name, playlist] : _table.Playlists) {
        const std::string path = _table.PathOf(playlist.File);
        if (_music.count(path)) continue;
        if (Mix_Music* music = Mix_LoadMUS(path.c_str())) _music[path] = music;
        else Log::Warning("Playlist '" + name + "' could not load " + path + ": " + Mix_GetError());
    }
}

void SdlAudioBackend::PlaySound(const std::string& group, float volume) {
    if (!_open) return;
    const auto it = _table.Groups.find(group);
    if (it == _table.Groups.end() || it->second.Files.empty()) {
        Log::Warning("Unknown sound group '" + group + "'");
        return;
    }
    const auto& files = it->second.Files;
    // Both bounds are inclusive, so three files give 0 to 2. The empty check above keeps size() -
    // 1 from wrapping around.
    const std::string& file = files[std::uniform_int_distribution<size_t>(0, files.size() - 1)(VariationRandom())];
    const auto chunk = _chunks.find(_table.PathOf(file));
    if (chunk == _chunks.end()) return;
    // The channel's volume is set before the sound starts, so no sound ever begins too loud.
    int channel = Mix_GroupAvailable(-1);
    // With all 16 channels busy, the sound that has played longest gives way to the new one.
    if (channel < 0) channel = Mix_GroupOldest(-1);
    if (channel < 0) return;
    // Halted before the volume changes, so the new level is not heard on the old sound.
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MixVolume(volume * it->second.Volume));
    Mix_PlayChannel(channel, chunk->second, 0);
}

void SdlAudioBackend::StopAllSounds() {
    if (_open) Mix_HaltChannel(-1);
}

void SdlAudioBackend::PlayMusic(const std::string& playlist, float volume) {
    if (!_open) return;
    const auto it = _table.Playlists.find(playlist);
    if (it == _table.Playlists.end()) {
        Log::Warning("Unknown playlist '" + playlist + "'");
        // An unknown name silences the previous track instead of letting it play on.
        Mix_HaltMusic();
        return;
    }
    const auto music = _music.find(_table.PathOf(it->second.File));
    if (music == _music.end()) return;
    _currentPlaylist = playlist;
    // Kept because SetMusicVolume receives a volume without the table's loudness: 0.5 on a
    // playlist of 0.8 must become 0.4.
    _currentPlaylistVolume = it->second.Volume;
    Mix_VolumeMusic(MixVolume(volume * _currentPlaylistVolume));
    // -1 loops the track until it is halted; the 0 in PlaySound plays a chunk once.
    Mix_PlayMusic(music->second, -1);
}

void SdlAudioBackend::StopMusic() {
    if (!_open) return;
    Mix_HaltMusic();
    _currentPlaylist.clear();
}

void SdlAudioBackend::PauseMusic(bool paused) {
    if (!_open) return;
    if (paused) Mix_PauseMusic();
    else Mix_ResumeMusic();
}

void SdlAudioBackend::SetMusicVolume(float volume) {
    if (_open) Mix_VolumeMusic(MixVolume(volume * _currentPlaylistVolume));
}

} // namespace engine
