#include "scenes/preload/GameSounds.h"

#include <string>

#include "engine/audio/AudioPackage.h"
#include "engine/system/Application.h"

namespace game {

engine::SoundTable GameSounds::Table() { return Table(engine::Application::DataPath()); }

engine::SoundTable GameSounds::Table(const std::string& assetsRoot) {
    engine::SoundTable table;
    table.Root = assetsRoot + "/audio";
    // Button clicks and the touch effect.
    table.Groups["UI_General_Touch"] = {{"ui_click.ogg"}, 1.0f};
    // One note per landing, rising on a pentatonic scale; the seventh repeats from then on.
    for (int i = 1; i <= 7; ++i)
        table.Groups["SFX_Animal_Landing" + std::to_string(i)] = {{"sfx_landing_" + std::to_string(i) + ".ogg"}, 1.0f};
    // The miss: the animal screams, then the tower crashes down.
    table.Groups["SFX_Scream"] = {{"sfx_scream.ogg"}, 1.0f};
    table.Groups["SFX_Crash"] = {{"sfx_crash.ogg"}, 1.0f};
    // The result windows' jingles play once, as effects, after the music has stopped.
    table.Groups["BGM_InGame_Record_Result"] = {{"jingle_record.ogg"}, 1.0f};
    table.Groups["BGM_InGame_Normal_Result"] = {{"jingle_result.ogg"}, 0.9f};
    table.Playlists["LobbyBGM"] = {"LobbyBGM.ogg", 1.0f};
    table.Playlists["InGameBGM"] = {"InGameBGM.ogg", 1.0f};
    return table;
}

void GameSounds::Load() { engine::AudioPackage::Load(Table()); }

} // namespace game
