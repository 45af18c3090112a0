/*
 * Picks a folder in falling order of preference: the platform's, one under HOME, then none. Choose
 * takes a non-empty platform folder as given, while the fallback must first pass MakeUsable, which
 * also creates it. Choose logs each step down.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#define CRITTER_HAS_ACCESS 1
#endif

#include "engine/log/Log.h"

namespace engine {

namespace fs = std::filesystem;

std::string DataFolder::DefaultFolder(const std::string& organisation, const std::string& application) {
    const char* home = std::getenv("HOME");
    // A relative HOME would make the result depend on the working directory, so it counts as no
    // home, as does an empty one.
    if (home == nullptr || home[0] != '/') return {};
    return (fs::path(home) / ".local" / "share" / organisation / application).string();
}

bool DataFolder::MakeUsable(const std::string& folder, std::string& error) {
    std::error_code code;
    fs::create_directories(folder, code);
    // Judged by the outcome, since create_directories also returns false, without an error, when
    // the folder already exists.
    if (!fs::is_directory(folder)) {
        error = code ? code.message() : "not a folder";
        return false;
    }
#ifdef CRITTER_HAS_ACCESS
    // Creating a file in a folder takes both write and search permission on it.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        error = "not writable";
        return false;
    }
#endif
    return true;
}

std::string DataFolder::Choose(const std::optional<std::string>& platformFolder, const std::string& platformError,
                               const std::string& organisation, const std::string& application) {
    if (platformFolder && !platformFolder->empty()) return *platformFolder;
    const std::string fallback = DefaultFolder(organisation, application);
    Log::Error("No data folder from the platform (" + (platformError.empty() ? std::string("no reason given") : platformError) +
               (fallback.empty() ? std::string(")") : "); trying " + fallback));
    // Stands only when there is no fallback; otherwise a failing MakeUsable replaces it with its
    // own reason.
    std::string error = "no home folder";
    if (!fallback.empty() && MakeUsable(fallback, error)) return fallback;
    Log::Error("No folder for the player's files (" + (fallback.empty() ? std::string() : fallback + ": ") + error +
               "): progress and settings will not be kept in this run");
    return {};
}

} // namespace engine
