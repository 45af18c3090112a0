/*
 * Passes the game's requests on to the panels, the window manager and the games service. The panel
 * calls take references, so the caller must resolve its handle and test it first. The window and
 * ranking calls look up their manager each time and drop the request when there is none.
 */
#include "game/GameInterface.h"

#include "engine/object/GameObject.h"
#include "services/GameCenterManager.h"
#include "ui/CommonWindowManager.h"
#include "ui/PanelGameMain.h"
#include "ui/PanelGameOver.h"
#include "ui/PanelLobbyMain.h"

namespace game {

// The handles are made here because this source includes the panel headers.
engine::Ref<PanelLobbyMain> GameInterface::Keep(PanelLobbyMain* panel) { return engine::MakeRef(panel); }
engine::Ref<PanelGameMain> GameInterface::Keep(PanelGameMain* panel) { return engine::MakeRef(panel); }
engine::Ref<PanelGameOver> GameInterface::Keep(PanelGameOver* panel) { return engine::MakeRef(panel); }

// The two main panels show and hide with their objects.
void GameInterface::InitLobbyMain(PanelLobbyMain& panel) { panel.Init(); }
void GameInterface::ShowLobbyMain(PanelLobbyMain& panel, bool show) { panel.GetGameObject().SetActive(show); }
void GameInterface::InitGameMain(PanelGameMain& panel) { panel.Init(); }
void GameInterface::ShowGameMain(PanelGameMain& panel, bool show) { panel.GetGameObject().SetActive(show); }
// Shown through the panel's own method, unlike the two main panels, whose objects are switched
// here.
void GameInterface::ShowGameOver(PanelGameOver& panel, bool show) { panel.ShowGameOver(show); }

// Without a window manager the answer is false, so input and the back button are not blocked.
bool GameInterface::IsExistOpenedWindow() {
    const CommonWindowManager* windows = CommonWindowManager::Instance();
    return windows && windows->IsExistOpenedWindow(false);
}

void GameInterface::ShowWindowPause() {
    if (CommonWindowManager* windows = CommonWindowManager::Instance()) windows->ShowWindowPause();
}
void GameInterface::ShowWindowRecord() {
    if (CommonWindowManager* windows = CommonWindowManager::Instance()) windows->ShowWindowRecord();
}
void GameInterface::ShowWindowResult() {
    if (CommonWindowManager* windows = CommonWindowManager::Instance()) windows->ShowWindowResult();
}
void GameInterface::ShowWindowTutorial() {
    if (CommonWindowManager* windows = CommonWindowManager::Instance()) windows->ShowWindowTutorial();
}

void GameInterface::RecordRanking(int64_t score) {
    if (GameCenterManager* gameCenter = GameCenterManager::Instance()) gameCenter->RecordRanking(score);
}

} // namespace game
