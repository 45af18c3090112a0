// "leaderboards.json": whatever the file holds, the board reads with the other players on it,
// best first, and a new score is written back to a file that reads again.
#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include "FuzzSupport.h"
#include "engine/io/Files.h"
#include "engine/sdk/GamesService.h"
#include "engine/system/Application.h"
#include "engine/time/MainThreadQueue.h"

namespace {

const std::string& Folder() {
    static const std::string folder = [] {
        const auto path = std::filesystem::temp_directory_path() / ("leaderboard-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        engine::Application::SetPersistentDataPath(path.string());
        engine::sdk::GamesService::Activate();
        return path.string();
    }();
    return folder;
}

bool BestFirst(const std::vector<engine::sdk::LeaderboardEntry>& entries) {
    for (size_t i = 1; i < entries.size(); ++i)
        if (entries[i - 1].Score < entries[i].Score) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::sdk::GamesService;
    engine::Files::WriteAll(Folder() + "/" + GamesService::LeaderboardsFileName, fuzz_support::Text(data, size));
    const auto entries = GamesService::LoadLeaderboard("best_height");
    fuzz_support::Check(entries.size() >= 7 && BestFirst(entries), "the board holds the other players, best first");
    GamesService::ReportScore(5, "best_height", nullptr);
    engine::MainThreadQueue::Clear();
    const auto after = GamesService::LoadLeaderboard("best_height");
    const bool local = std::any_of(after.begin(), after.end(), [](const auto& e) { return e.IsLocalPlayer && e.Score >= 5; });
    fuzz_support::Check(local, "a reported score is on the board");
    return 0;
}
