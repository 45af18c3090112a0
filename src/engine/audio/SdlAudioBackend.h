#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioPackage.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// The audio package on SDL_mixer. Opening the device may fail (no sound card, a headless
// machine): the backend then reports not ready and the platform leaves the package silent.
class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool IsReady() const { return _open; }

    void Load(const SoundTable& table) override;
    void PlaySound(const std::string& group, float volume) override;
    void StopAllSounds() override;
    void PlayMusic(const std::string& playlist, float volume) override;
    void StopMusic() override;
    void PauseMusic(bool paused) override;
    void SetMusicVolume(float volume) override;

    // Files decoded so far (tests).
    size_t LoadedFileCount() const { return _chunks.size() + _music.size(); }

private:
    void FreeAll();

    bool _open = false;
    SoundTable _table;
    std::map<std::string, Mix_Chunk*> _chunks;
    std::map<std::string, Mix_Music*> _music;
    std::string _currentPlaylist;
    float _currentPlaylistVolume = 1.0f;
};

} // namespace engine
