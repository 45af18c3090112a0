#include "engine/io/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#define CRITTER_HAS_FSYNC 1
#endif

namespace engine {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw FileError(what + " " + path + ": " + std::strerror(error));
}

[[noreturn]] void Fail(const std::string& what, const std::string& path, const std::error_code& error) {
    throw FileError(what + " " + path + ": " + error.message());
}

[[noreturn]] void TooLarge(const std::string& path, std::size_t maxBytes) {
    throw FileError("cannot read " + path + ": larger than the limit of " + std::to_string(maxBytes) + " bytes");
}

// The new content is written beside the file, so that the rename stays within one file system.
std::string TemporaryPathFor(const std::string& path) { return path + ".tmp"; }

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

bool Files::Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::string> Files::ReadAll(const std::string& path) { return ReadAll(path, SIZE_MAX); }

std::optional<std::string> Files::ReadAll(const std::string& path, std::size_t maxBytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        const int error = errno;
        if (error == ENOENT) return std::nullopt;
        Fail("cannot open", path, error);
    }
    std::unique_ptr<std::FILE, FileCloser> closer(file);
    std::error_code sizeError;
    const auto size = fs::file_size(path, sizeError);
    if (!sizeError && size > maxBytes) TooLarge(path, maxBytes);
    std::string content;
    char buffer[8192];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        // The size seen before may be stale, or unknown for a pipe: count as well.
        if (count > maxBytes - std::min(maxBytes, content.size())) TooLarge(path, maxBytes);
        content.append(buffer, count);
    }
    // Opening a folder succeeds on some systems and only the read reports it.
    if (std::ferror(file)) Fail("cannot read", path, errno != 0 ? errno : EIO);
    return content;
}

void Files::WriteAll(const std::string& path, std::string_view bytes) {
    // An empty path (no folder to keep files in) would write ".tmp" wherever the run started.
    if (path.empty()) throw FileError("cannot write: no path (no folder to keep files in)");
    const std::string temporary = TemporaryPathFor(path);
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) Fail("cannot create", temporary, errno);

    int error = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) error = errno;
    if (error == 0 && std::fflush(file) != 0) error = errno;
#ifdef CRITTER_HAS_FSYNC
    // The rename must not reach the disk before the content does, or a power cut could
    // leave an empty save where a good one was.
    if (error == 0 && fsync(fileno(file)) != 0) error = errno;
#endif
    if (std::fclose(file) != 0 && error == 0) error = errno;
    if (error != 0) {
        std::remove(temporary.c_str());
        Fail("cannot write", temporary, error == 0 ? EIO : error);
    }

    std::error_code renameError;
    fs::rename(temporary, path, renameError);
    if (renameError) {
        std::remove(temporary.c_str());
        Fail("cannot replace", path, renameError);
    }
}

bool Files::Delete(const std::string& path) {
    if (path.empty()) return false;
    std::error_code error;
    const bool removed = fs::remove(path, error);
    if (error) Fail("cannot delete", path, error);
    return removed;
}

void Files::Copy(const std::string& from, const std::string& to) {
    const std::optional<std::string> content = ReadAll(from);
    if (!content) Fail("cannot copy", from, ENOENT);
    WriteAll(to, *content);
}

std::string Files::TemporaryPath(const std::string& path) { return TemporaryPathFor(path); }

void Files::Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) Fail("cannot rename", from + " to " + to, error);
}

std::string Files::KeptAsidePath(const std::string& path, int index) {
    return index == 0 ? path + ".bad" : path + ".bad." + std::to_string(index);
}

void Files::KeepAside(const std::string& path) {
    // Without a path the copies' names would be bare ".bad" files wherever the run started.
    if (path.empty()) throw FileError("cannot keep a file aside: no path");
    // A slot is taken by anything there, a dangling link included, so nothing is renamed over.
    const auto taken = [](const std::string& slot) {
        std::error_code error;
        return fs::exists(fs::symlink_status(slot, error));
    };
    // Shift the kept copies up to the first free slot only; when every slot is taken, the
    // oldest makes room. Working from the oldest down, a failure part-way loses no copy.
    int free = 0;
    while (free < KeptAsideCopies && taken(KeptAsidePath(path, free))) ++free;
    if (free == KeptAsideCopies) {
        free = KeptAsideCopies - 1;
        Delete(KeptAsidePath(path, free));
    }
    for (int slot = free; slot > 0; --slot) Rename(KeptAsidePath(path, slot - 1), KeptAsidePath(path, slot));
    Rename(path, KeptAsidePath(path, 0));
}

void Files::DeleteKeptAside(const std::string& path) {
    if (path.empty()) return;
    std::string failure;
    for (int slot = 0; slot < KeptAsideCopies; ++slot) {
        try {
            Delete(KeptAsidePath(path, slot));
        } catch (const FileError& e) {
            if (failure.empty()) failure = e.what();
        }
    }
    if (!failure.empty()) throw FileError(failure);
}

} // namespace engine
