#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Reads the game's own files (its terms, its build settings, its pictures, its game data) for
// the rest of the engine. Each read stays within a size limit, so a damaged install (a file
// replaced by a folder, a link to an endless device, a file grown huge) costs neither the time
// nor the memory of reading it whole, and no read throws. A read that failed is remembered for
// the rest of the run: later uses get the same answer at once, without touching the disk again,
// and the failure is logged only the first time.
class AssetFiles {
public:
    AssetFiles() = delete;

    // Far above any file the game ships.
    static constexpr std::size_t MAX_ASSET_BYTES = 16u << 20;

    struct Result {
        std::optional<std::string> Text;
        // No file at the path: an install without that piece, not a damaged one.
        bool Missing = false;
        // Why a file that is there could not be read; empty on success and for a missing file.
        std::string Error;
        bool Ok() const { return Text.has_value(); }
        bool Unreadable() const { return !Text && !Missing; }
    };

    static Result Read(const std::string& path, std::size_t maxBytes = MAX_ASSET_BYTES);

    // Whether a read of the path failed in this run although the file is there.
    static bool IsUnreadable(const std::string& path);
    // The paths whose read failed in this run although the file is there, in the order found.
    static std::vector<std::string> UnreadablePaths();

    // Forgets every failure: a new run reads afresh. The engine calls it as it starts.
    static void Forget();
};

} // namespace engine
