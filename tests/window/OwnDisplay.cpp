// scripts/test runs the window tests side by side, each on an X server of its own: it starts one
// virtual server per parallel slot and hands ctest their display numbers as "display" resources.
// ctest tells each test which one it holds through its environment, and the test points DISPLAY
// at it before anything opens a window. Run any other way (under a single xvfb-run, or on a
// desktop), the test keeps the DISPLAY it was given.
#include <cstdlib>
#include <string>

namespace {

// ctest's text for one allocation: "id:<display number>,slots:1".
bool UseAllocatedDisplay() {
    const char* groups = std::getenv("CTEST_RESOURCE_GROUP_COUNT");
    if (groups == nullptr || std::string(groups) == "0") return false;
    const char* allocation = std::getenv("CTEST_RESOURCE_GROUP_0_DISPLAY");
    if (allocation == nullptr) return false;
    const std::string text = allocation;
    if (text.rfind("id:", 0) != 0) return false;
    const std::string id = text.substr(3, text.find(',') - 3);
    if (id.empty()) return false;
    return setenv("DISPLAY", (":" + id).c_str(), 1) == 0;
}

[[maybe_unused]] const bool ALLOCATED_DISPLAY = UseAllocatedDisplay();

} // namespace
