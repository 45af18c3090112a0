#include "game/GameInterface.h"

namespace game {

engine::Ref<PanelLobbyMain> GameInterface::Keep(PanelLobbyMain*) { return {}; }
engine::Ref<PanelGameMain> GameInterface::Keep(PanelGameMain*) { return {}; }
engine::Ref<PanelGameOver> GameInterface::Keep(PanelGameOver*) { return {}; }
void GameInterface::InitLobbyMain(PanelLobbyMain&) {}
void GameInterface::ShowLobbyMain(PanelLobbyMain&, bool) {}
void GameInterface::InitGameMain(PanelGameMain&) {}
void GameInterface::ShowGameMain(PanelGameMain&, bool) {}
void GameInterface::ShowGameOver(PanelGameOver&, bool) {}
bool GameInterface::IsExistOpenedWindow() { return false; }
void GameInterface::ShowWindowPause() {}
void GameInterface::ShowWindowRecord() {}
void GameInterface::ShowWindowResult() {}
void GameInterface::ShowWindowTutorial() {}
void GameInterface::RecordRanking(int64_t) {}

} // namespace game
