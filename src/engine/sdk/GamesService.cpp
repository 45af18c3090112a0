#include "engine/sdk/GamesService.h"

#include <algorithm>
#include <atomic>

#include <nlohmann/json.hpp>

#include "engine/EngineServices.h"
#include "engine/RunServices.h"
#include "engine/io/Files.h"
#include "engine/io/JsonText.h"
#include "engine/log/Log.h"
#include "engine/sdk/SdkThread.h"
#include "engine/system/Application.h"
#include "engine/time/MainThreadQueue.h"

namespace engine::sdk {

namespace {

struct ServiceState {
    std::atomic<bool> Activated{false};
    std::atomic<bool> SignedIn{false};
    std::atomic<bool> SignInSucceeds{true};
    std::atomic<float> SignInDelay{0.4f};
    LeaderboardPresenter* Presenter = nullptr; // main thread only
    // Last, so that it ends first: work still queued never meets a half-freed state.
    SdkThread Client{"GamesService"};
};

ServiceState& State() { return RunServices::Current().Get<ServiceState>(); }
SdkThread& ClientThread() { return State().Client; }

// Other players of the stand-in service, so the board reads like a real one on the first day.
const std::vector<LeaderboardEntry>& Rivals() {
    static const std::vector<LeaderboardEntry> rivals = {
        {"Mochi", 84, false}, {"Hana", 62, false}, {"Leo", 48, false}, {"Sora", 36, false},
        {"Juno", 26, false},  {"Bori", 18, false}, {"Pip", 10, false},
    };
    return rivals;
}

// The boards of the leaderboard file; a file that is not a JSON object (or nests deeper than
// any board could, which would exhaust the stack when the boards are written back) starts anew.
nlohmann::ordered_json ReadBoards() {
    try {
        if (auto text = Files::ReadAll(GamesService::LeaderboardsPath())) {
            auto boards = JsonText::Parse(*text);
            if (boards && boards.Value->is_object()) return std::move(*boards.Value);
            Log::Warning("GamesService: the leaderboard file cannot be read; it starts anew");
        }
    } catch (const FileError& e) {
        Log::Warning(std::string("GamesService: ") + e.what());
    }
    return nlohmann::ordered_json::object();
}

int64_t StoredBest(const nlohmann::ordered_json& boards, const std::string& leaderboardId, bool& found) {
    found = false;
    auto board = boards.find(leaderboardId);
    if (board == boards.end() || !board->is_object()) return 0;
    auto best = board->find("best");
    if (best == board->end() || !best->is_number_integer()) return 0;
    found = true;
    return best->get<int64_t>();
}

} // namespace

void GamesService::Activate() { State().Activated = true; }
bool GamesService::IsActivated() { return State().Activated; }
bool GamesService::IsSignedIn() { return State().SignedIn; }

void GamesService::SignIn(std::function<void(bool)> completion) {
    ServiceState& state = State();
    state.Client.Post(
        [&state, completion = std::move(completion)]() mutable {
            const bool ok = state.Activated && state.SignInSucceeds;
            if (ok) state.SignedIn = true;
            MainThreadQueue::Post([completion = std::move(completion), ok] {
                if (completion) completion(ok);
            });
        },
        state.SignInDelay);
}

void GamesService::ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> completion) {
    bool ok = false;
    if (State().Activated && !leaderboardId.empty()) {
        nlohmann::ordered_json boards = ReadBoards();
        bool found = false;
        const int64_t best = StoredBest(boards, leaderboardId, found);
        if (!found || score > best) {
            // A board that is not an object holds no best of ours: it starts anew.
            nlohmann::ordered_json& board = boards[leaderboardId];
            if (!board.is_object()) board = nlohmann::ordered_json::object();
            board["best"] = score;
        }
        try {
            Files::WriteAll(LeaderboardsPath(), boards.dump(2));
            ok = true;
        } catch (const FileError& e) {
            Log::Warning(std::string("GamesService: ") + e.what());
        }
    }
    MainThreadQueue::Post([completion = std::move(completion), ok] {
        if (completion) completion(ok);
    });
}

std::vector<LeaderboardEntry> GamesService::LoadLeaderboard(const std::string& leaderboardId) {
    std::vector<LeaderboardEntry> entries = Rivals();
    bool found = false;
    const int64_t best = StoredBest(ReadBoards(), leaderboardId, found);
    if (found) entries.push_back({LocalPlayerName, best, true});
    // Best first; on a tie the local player goes first, as the one who reached it last.
    std::stable_sort(entries.begin(), entries.end(), [](const LeaderboardEntry& a, const LeaderboardEntry& b) {
        if (a.Score != b.Score) return a.Score > b.Score;
        return a.IsLocalPlayer && !b.IsLocalPlayer;
    });
    return entries;
}

void GamesService::ShowLeaderboardUI(const std::string& leaderboardId) {
    if (!State().Activated) return;
    if (!State().Presenter) {
        Log::Info("GamesService: no leaderboard screen in this build");
        return;
    }
    State().Presenter->Present(leaderboardId, LoadLeaderboard(leaderboardId));
}

void GamesService::SetPresenter(LeaderboardPresenter* presenter) { State().Presenter = presenter; }

std::string GamesService::LeaderboardsPath() {
    const std::string& folder = Application::PersistentDataPath();
    return folder.empty() ? std::string() : folder + "/" + LeaderboardsFileName;
}

void GamesService::SetSignInOutcome(bool succeeds) { State().SignInSucceeds = succeeds; }
void GamesService::SetSignInDelay(float seconds) { State().SignInDelay = seconds; }
bool GamesService::WaitIdle() { return ClientThread().WaitIdle(); }

} // namespace engine::sdk

namespace engine::services {
void MakeGamesService(RunServices& services) { services.Make<sdk::ServiceState>(); }
} // namespace engine::services
