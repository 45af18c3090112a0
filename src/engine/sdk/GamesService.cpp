#include "engine/sdk/GamesService.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>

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

// The boards the client holds: read from the file once per data folder, on the client's thread.
struct Boards {
    std::mutex Mutex;
    std::optional<std::string> LoadedPath;
    LeaderboardBook Book;
};

struct ServiceState {
    Boards Held;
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

int64_t StoredBest(const nlohmann::ordered_json& boards, const std::string& leaderboardId, bool& found) {
    found = false;
    auto board = boards.find(leaderboardId);
    if (board == boards.end() || !board->is_object()) return 0;
    auto best = board->find("best");
    if (best == board->end() || !best->is_number_integer()) return 0;
    found = true;
    return best->get<int64_t>();
}

// Kept aside as unreadable saves are: the newest copy as "leaderboards.json.bad", older ones
// numbered after it, so a second bad file never replaces the first.
void KeepAside(const std::string& path) {
    try {
        Files::KeepAside(path);
    } catch (const std::exception& e) {
        Log::Error(std::string("GamesService: could not keep the unreadable leaderboard file: ") + e.what());
    }
}

// The book of the file at the path. A file that cannot be read, whatever the reason (too large,
// not a file, no permission, not a board, no memory for it), is kept aside and the boards start
// anew, so that the next write does not replace what the player may want back.
LeaderboardBook ReadBook(const std::string& path) {
    if (path.empty()) return LeaderboardBook{}; // no data folder in this run
    try {
        const auto text = Files::ReadAll(path, GamesService::MaxLeaderboardsFileBytes);
        if (!text) return LeaderboardBook{};
        if (auto book = LeaderboardBook::FromText(*text)) return std::move(*book);
        Log::Warning("GamesService: the leaderboard file cannot be read; it is kept aside and starts anew");
    } catch (const std::exception& e) {
        Log::Warning(std::string("GamesService: the leaderboard file is kept aside and starts anew: ") + e.what());
    } catch (...) {
        Log::Warning("GamesService: the leaderboard file is kept aside and starts anew");
    }
    KeepAside(path);
    return LeaderboardBook{};
}

// The held book for the path, read first when it is not held yet. Call with the mutex held.
LeaderboardBook& BookFor(Boards& boards, const std::string& path) {
    if (boards.LoadedPath != path) {
        boards.Book = ReadBook(path);
        boards.LoadedPath = path;
    }
    return boards.Book;
}

} // namespace

std::optional<LeaderboardBook> LeaderboardBook::FromText(std::string_view text) {
    auto boards = JsonText::Parse(text);
    if (!boards || !boards.Value->is_object()) return std::nullopt;
    LeaderboardBook book;
    book._boards = std::move(*boards.Value);
    return book;
}

void LeaderboardBook::Report(int64_t score, const std::string& leaderboardId) {
    bool found = false;
    const int64_t best = StoredBest(_boards, leaderboardId, found);
    if (found && score <= best) return;
    nlohmann::ordered_json& board = _boards[leaderboardId];
    if (!board.is_object()) board = nlohmann::ordered_json::object();
    board["best"] = score;
}

std::vector<LeaderboardEntry> LeaderboardBook::Entries(const std::string& leaderboardId) const {
    std::vector<LeaderboardEntry> entries = Rivals();
    bool found = false;
    const int64_t best = StoredBest(_boards, leaderboardId, found);
    if (found) entries.push_back({GamesService::LocalPlayerName, best, true});
    // Best first; on a tie the local player goes first, as the one who reached it last.
    std::stable_sort(entries.begin(), entries.end(), [](const LeaderboardEntry& a, const LeaderboardEntry& b) {
        if (a.Score != b.Score) return a.Score > b.Score;
        return a.IsLocalPlayer && !b.IsLocalPlayer;
    });
    return entries;
}

std::string LeaderboardBook::ToText() const { return _boards.dump(2); }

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
    if (!State().Activated || leaderboardId.empty()) {
        MainThreadQueue::Post([completion = std::move(completion)] {
            if (completion) completion(false);
        });
        return;
    }
    ServiceState& state = State();
    state.Client.Post([&state, score, leaderboardId, path = LeaderboardsPath(), completion = std::move(completion)]() mutable {
        bool ok = false;
        try {
            Boards& boards = state.Held;
            std::lock_guard lock(boards.Mutex);
            LeaderboardBook& book = BookFor(boards, path);
            book.Report(score, leaderboardId);
            // Without a data folder the score is held for this run only, and nothing is written.
            if (!path.empty()) {
                Files::WriteAll(path, book.ToText());
                ok = true;
            }
        } catch (const std::exception& e) {
            Log::Warning(std::string("GamesService: ") + e.what());
        }
        MainThreadQueue::Post([completion = std::move(completion), ok] {
            if (completion) completion(ok);
        });
    });
}

std::vector<LeaderboardEntry> GamesService::LoadLeaderboard(const std::string& leaderboardId) {
    Boards& boards = State().Held;
    std::lock_guard lock(boards.Mutex);
    return BookFor(boards, LeaderboardsPath()).Entries(leaderboardId);
}

void GamesService::ShowLeaderboardUI(const std::string& leaderboardId) {
    if (!State().Activated) return;
    if (!State().Presenter) {
        Log::Info("GamesService: no leaderboard screen in this build");
        return;
    }
    ServiceState& state = State();
    state.Client.Post([&state, leaderboardId, path = LeaderboardsPath()] {
        std::vector<LeaderboardEntry> entries;
        {
            Boards& boards = state.Held;
            std::lock_guard lock(boards.Mutex);
            entries = BookFor(boards, path).Entries(leaderboardId);
        }
        MainThreadQueue::Post([leaderboardId, entries = std::move(entries)] {
            // The screen may have been taken away meanwhile.
            if (LeaderboardPresenter* presenter = State().Presenter) presenter->Present(leaderboardId, entries);
        });
    });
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
