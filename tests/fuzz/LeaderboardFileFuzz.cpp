// "leaderboards.json": whatever the file holds, the board reads with the other players on it,
// best first, and a new score is written back to a text that reads again. The file's text is
// worked on in memory, the way the client works on it once it has read it, so no input costs a
// write to the disk.
#include <algorithm>
#include <optional>

#include "FuzzSupport.h"
#include "engine/sdk/GamesService.h"

namespace {

bool BestFirst(const std::vector<engine::sdk::LeaderboardEntry>& entries) {
    for (size_t i = 1; i < entries.size(); ++i)
        if (entries[i - 1].Score < entries[i].Score) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::sdk::LeaderboardBook;
    // The client refuses a larger file before reading it.
    if (size > engine::sdk::GamesService::MaxLeaderboardsFileBytes) return 0;
    // An unreadable file is kept aside and the boards start anew.
    LeaderboardBook book = LeaderboardBook::FromText(fuzz_support::Text(data, size)).value_or(LeaderboardBook{});
    const auto entries = book.Entries("best_height");
    fuzz_support::Check(entries.size() >= 7 && BestFirst(entries), "the board holds the other players, best first");
    book.Report(5, "best_height");
    const std::optional<LeaderboardBook> reread = LeaderboardBook::FromText(book.ToText());
    fuzz_support::Check(reread.has_value(), "the written boards read again");
    const auto after = reread->Entries("best_height");
    const bool local = std::any_of(after.begin(), after.end(), [](const auto& e) { return e.IsLocalPlayer && e.Score >= 5; });
    fuzz_support::Check(local, "a reported score is on the board");
    return 0;
}
