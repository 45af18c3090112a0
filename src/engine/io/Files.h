#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A file operation that could not be done; the message names the path and the reason.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message) : std::runtime_error(message) {}
};

// Whole-file operations on the local file system. Contents are bytes held in a std::string.
class Files {
public:
    Files() = delete;

    // Whether something exists at the path.
    static bool Exists(const std::string& path);

    // The whole content of the file; nullopt when there is no file at the path (an empty file
    // gives the empty text). Throws FileError when the file exists but cannot be read.
    static std::optional<std::string> ReadAll(const std::string& path);
    // As above, but a file of more than maxBytes is refused with a FileError before it is read
    // whole, so that a huge file costs neither the time nor the memory of reading it.
    static std::optional<std::string> ReadAll(const std::string& path, std::size_t maxBytes);

    // Replaces the file with the bytes: they go to a temporary file in the same folder, which
    // is then renamed over the old file, so a reader sees either the old or the new content,
    // never a half-written file. Throws FileError on failure; the old file is then untouched
    // and no temporary file is left behind.
    static void WriteAll(const std::string& path, std::string_view bytes);

    // Removes the file. True when a file was removed, false when there was none.
    // Throws FileError when it exists but cannot be removed.
    static bool Delete(const std::string& path);

    // Copies the file's content over the target (written as WriteAll does).
    // Throws FileError when the source is missing or either side fails.
    static void Copy(const std::string& from, const std::string& to);

    // Moves the file to the new path, replacing whatever is there. Throws FileError on failure.
    // Needs no read permission on the file, only write permission on the folder.
    static void Rename(const std::string& from, const std::string& to);

    // How many copies of unreadable files KeepAside keeps for each path.
    static constexpr int KeptAsideCopies = 5;
    // Moves a file the game could not read out of the way of the next write, so whatever it
    // held can still be recovered by hand. The newest copy is always path + ".bad"; copies kept
    // before move on to ".bad.1" up to ".bad.4", and only the oldest beyond five goes. Needs no
    // read permission on the file. Throws FileError when it cannot; no kept copy is lost then.
    static void KeepAside(const std::string& path);
    // Where KeepAside keeps its copies: index 0 is path + ".bad", index n is path + ".bad.n".
    static std::string KeptAsidePath(const std::string& path, int index);
    // Removes every copy KeepAside keeps for path. Throws FileError after trying them all when
    // one could not be removed.
    static void DeleteKeptAside(const std::string& path);

    // The temporary file WriteAll writes the new content of path to before renaming it. A kill
    // or a power cut during a write can leave one behind; the old file is then still whole.
    static std::string TemporaryPath(const std::string& path);
};

} // namespace engine
