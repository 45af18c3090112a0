#pragma once

#include <string>
#include <string_view>

namespace game {

// Where a document file goes on each platform.
class CommonUtility {
public:
    CommonUtility() = delete;

    // Android: beside the persistent data folder. iPhone: the application's Documents folder,
    // found from the persistent data folder. Elsewhere: beside the application's data folder.
    // The file name is appended as given, with no separator of its own.
    static std::string PathForDocumentsFile(std::string_view file_name);
};

} // namespace game
