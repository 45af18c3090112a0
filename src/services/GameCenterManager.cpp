/*
 * Forwards the game's sign-in, score and leaderboard calls to the engine's games service, which
 * Awake activates first. No state is kept here: the sign-in state is asked of the service and the
 * leaderboard identifier of ServiceSettings at each use.
 */
#include "services/GameCenterManager.h"

#include "engine/log/Log.h"
#include "engine/sdk/GamesService.h"
#include "services/ServiceSettings.h"

namespace game {

void GameCenterManager::Awake() {
    Singleton::Awake();
    engine::sdk::GamesService::Activate();
}

void GameCenterManager::LoginGameCenter() {
    if (engine::sdk::GamesService::IsSignedIn()) return;
    // The result is dropped, since ShowLeaderboardUI asks the service itself.
    engine::sdk::GamesService::SignIn([](bool) {});
}

void GameCenterManager::RecordRanking(int64_t score) {
    engine::sdk::GamesService::ReportScore(score, ServiceSettings::Current().LeaderboardId, [](bool success) {
        engine::Log::Info(std::string("RecordRanking ") + (success ? "True" : "False"));
    });
}

void GameCenterManager::ShowLeaderboardUI() {
    if (!engine::sdk::GamesService::IsSignedIn()) return;
    engine::sdk::GamesService::ShowLeaderboardUI(ServiceSettings::Current().LeaderboardId);
}

void GameCenterManager::ProcessAuthentication(const std::string& status) {
    engine::Log::Info("GameCenter : ProcessAuthentication " + status);
}

} // namespace game
