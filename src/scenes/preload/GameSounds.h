#pragma once

#include "engine/audio/SoundTable.h"

namespace game {

// Which file each of the game's sound groups and playlists plays. The files are made by
// tools/make_sounds.sh and live under the assets folder's "audio".
class GameSounds {
public:
    // The table, with its files under `assetsRoot` (the application's data path by default).
    static engine::SoundTable Table();
    static engine::SoundTable Table(const std::string& assetsRoot);
    // Hands the table to the audio package, which decodes every file now, once, so that no
    // sound waits for its file the first time it plays.
    static void Load();
};

} // namespace game
