#pragma once

#include <cstdint>

#include "engine/object/Ref.h"

namespace game {

class PanelGameMain;
class PanelGameOver;
class PanelLobbyMain;

// The calls the stacking game makes up into the interface (panels, windows) and the games
// service. The game sits below those layers, so only this file's source includes their headers;
// each call does nothing when its manager is not in the scene.
class GameInterface {
public:
    GameInterface() = delete;

    // Handles to the panels, which the game keeps as scene settings.
    static engine::Ref<PanelLobbyMain> Keep(PanelLobbyMain* panel);
    static engine::Ref<PanelGameMain> Keep(PanelGameMain* panel);
    static engine::Ref<PanelGameOver> Keep(PanelGameOver* panel);

    static void InitLobbyMain(PanelLobbyMain& panel);
    static void ShowLobbyMain(PanelLobbyMain& panel, bool show);
    static void InitGameMain(PanelGameMain& panel);
    static void ShowGameMain(PanelGameMain& panel, bool show);
    static void ShowGameOver(PanelGameOver& panel, bool show);

    // Any window open, the tutorial window included.
    static bool IsExistOpenedWindow();
    static void ShowWindowPause();
    static void ShowWindowRecord();
    static void ShowWindowResult();
    static void ShowWindowTutorial();

    static void RecordRanking(int64_t score);
};

} // namespace game
