#pragma once

#include <optional>
#include <string>

namespace engine {

// Where the player's files (progress, settings, the services' stand-in files) are kept.
class DataFolder {
public:
    DataFolder() = delete;

    // The platform's own per-user folder comes first (platformFolder, made by the platform; none
    // when it could not make one, with platformError saying why). Without it the error is logged
    // and the default per-user folder, $HOME/.local/share/<organisation>/<application>, is made
    // and used. When no folder can be had the answer is empty: the game then keeps no file at
    // all rather than writing into whatever folder it was started from.
    static std::string Choose(const std::optional<std::string>& platformFolder, const std::string& platformError,
                              const std::string& organisation, const std::string& application);

    // The default per-user folder; empty without a home folder.
    static std::string DefaultFolder(const std::string& organisation, const std::string& application);

    // Whether the folder exists (or could be made) and files can be written in it; when not,
    // why in `error`.
    static bool MakeUsable(const std::string& folder, std::string& error);
};

} // namespace engine
