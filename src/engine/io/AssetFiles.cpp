/*
 * Reads files through Files::ReadAll and turns its exceptions into a Result. Failures are kept by
 * path in one process-wide table behind a mutex, and a path found there is answered without a read
 * until Forget() clears it. Successful reads are not stored, so each one goes to the disk again.
 */
#include "engine/io/AssetFiles.h"

#include <map>
#include <mutex>
#include <new>

#include "engine/io/Files.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

struct Failures {
    std::mutex Lock;
    std::map<std::string, AssetFiles::Result> ByPath;
    std::vector<std::string> UnreadableInOrder;
};

Failures& State() {
    static Failures failures;
    return failures;
}

} // namespace

AssetFiles::Result AssetFiles::Read(const std::string& path, std::size_t maxBytes) {
    Failures& failures = State();
    {
        // The lock covers the lookup but not the read, so a slow file does not hold up other
        // threads.
        std::lock_guard<std::mutex> lock(failures.Lock);
        if (auto it = failures.ByPath.find(path); it != failures.ByPath.end()) return it->second;
    }
    Result result;
    try {
        result.Text = Files::ReadAll(path, maxBytes);
        // An empty optional without an exception means there is no file.
        result.Missing = !result.Text;
    } catch (const FileError& e) {
        result.Error = e.what();
    } catch (const std::bad_alloc&) {
        result.Error = "cannot read " + path + ": out of memory";
    }
    if (result.Ok()) return result;
    // A missing piece is the caller's to report: for some files that is the usual case.
    if (result.Unreadable()) Log::Error(result.Error);
    std::lock_guard<std::mutex> lock(failures.Lock);
    // Two threads may fail on the same path at once; emplace keeps the first result, so the path
    // is listed a single time.
    if (failures.ByPath.emplace(path, result).second && result.Unreadable()) failures.UnreadableInOrder.push_back(path);
    return result;
}

bool AssetFiles::IsUnreadable(const std::string& path) {
    Failures& failures = State();
    std::lock_guard<std::mutex> lock(failures.Lock);
    const auto it = failures.ByPath.find(path);
    return it != failures.ByPath.end() && it->second.Unreadable();
}

std::vector<std::string> AssetFiles::UnreadablePaths() {
    Failures& failures = State();
    std::lock_guard<std::mutex> lock(failures.Lock);
    // The copy is made while the lock is still held.
    return failures.UnreadableInOrder;
}

void AssetFiles::Forget() {
    Failures& failures = State();
    std::lock_guard<std::mutex> lock(failures.Lock);
    failures.ByPath.clear();
    failures.UnreadableInOrder.clear();
}

} // namespace engine
