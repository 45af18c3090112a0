#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

// One named sound group: the files it may play (one is picked at random each time) and its
// own loudness, multiplied into every play.
struct SoundGroup {
    std::vector<std::string> Files;
    float Volume = 1.0f;
};

// One named playlist: a music track that loops until it is stopped, and its loudness.
struct Playlist {
    std::string File;
    float Volume = 1.0f;
};

// What each sound group and playlist name plays. Paths are relative to Root.
struct SoundTable {
    std::string Root;
    std::map<std::string, SoundGroup> Groups;
    std::map<std::string, Playlist> Playlists;

    std::string PathOf(const std::string& file) const { return Root.empty() ? file : Root + "/" + file; }
};

} // namespace engine
