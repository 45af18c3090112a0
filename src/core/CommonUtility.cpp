/*
 * Builds a document path by cutting the end off a platform folder and appending the file name.
 */
#include "core/CommonUtility.h"

#include "engine/system/Application.h"

namespace game {

namespace {

// The text before the last "/" (all of it when there is none).
std::string Parent(const std::string& path) {
    // A trailing slash counts as the last one, so "/a/b/" gives "/a/b", while "/a" gives the empty
    // text.
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(0, slash);
}

} // namespace

std::string CommonUtility::PathForDocumentsFile(std::string_view file_name) {
    switch (engine::Application::Platform()) {
    case engine::RuntimePlatform::Android:
        return Parent(engine::Application::PersistentDataPath()) + std::string(file_name);
    case engine::RuntimePlatform::IPhonePlayer: {
        const std::string& data = engine::Application::PersistentDataPath();
        // The size check keeps the unsigned subtraction from wrapping on a short path. For
        // "/x/App/Documents" the cut leaves "/x/App/Docu", Parent gives "/x/App", and "/Documents"
        // is put back.
        const std::string trimmed = data.size() > 5 ? data.substr(0, data.size() - 5) : std::string();
        return Parent(trimmed) + "/Documents" + std::string(file_name);
    }
    default:
        return Parent(engine::Application::DataPath()) + std::string(file_name);
    }
}

} // namespace game
