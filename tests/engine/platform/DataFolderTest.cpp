/*
 * Checks how the folder for a player's files is chosen: the platform's answer if it gives one,
 * else a default made under HOME, else an empty string. HomeFolder points HOME into the fixture's
 * temporary folder, so the default lands there, and the captured log shows whether the fallback
 * was reported.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/io/TempFolder.h"
#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "support/LogCapture.h"

namespace {

using engine::DataFolder;

// Points HOME elsewhere for one test.
class HomeFolder {
public:
    explicit HomeFolder(const std::string& home) {
        // Copied into a string before setenv runs, since that call may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv("HOME")) _old = old;
        setenv("HOME", home.c_str(), 1);
    }
    ~HomeFolder() {
        if (_old) setenv("HOME", _old->c_str(), 1);
        else unsetenv("HOME");
    }

private:
    // Empty when HOME was not set at all, so that the destructor unsets it again instead of
    // leaving it blank.
    std::optional<std::string> _old;
};

class DataFolderTest : public ::testing::Test {
protected:
    testing_support::TempFolder home;
    testing_support::LogCapture logs;
};

TEST_F(DataFolderTest, ThePlatformsFolderComesFirst) {
    HomeFolder pointed(home.Path());
    EXPECT_EQ(DataFolder::Choose(std::string("/some/pref"), "", "Org", "App"), "/some/pref");
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0u);
    EXPECT_TRUE(home.Names().empty());
}

// With XDG_DATA_HOME pointing at a file the platform has no folder; the saves went to the
// folder the game was started from without a word.
TEST_F(DataFolderTest, WithoutThePlatformsFolderTheDefaultOneIsMadeAndTheErrorLogged) {
    HomeFolder pointed(home.Path());
    const std::string chosen = DataFolder::Choose(std::nullopt, "Couldn't create directory", "Org", "App");
    EXPECT_EQ(chosen, home.File(".local/share/Org/App"));
    EXPECT_TRUE(std::filesystem::is_directory(chosen));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "No data folder from the platform (Couldn't create directory)"));
}

TEST_F(DataFolderTest, WhenNoFolderCanBeMadeThereIsNone) {
    std::ofstream(home.File("file")) << "x";
    for (const std::string& where : {home.File("file"), std::string("relative")}) {
        SCOPED_TRACE(where);
        HomeFolder pointed(where);
        // Without this the error from the first pass would satisfy the check in the second.
        logs.Clear();
        EXPECT_EQ(DataFolder::Choose(std::nullopt, "", "Org", "App"), "");
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "No folder for the player's files"));
    }
    EXPECT_EQ(home.Names(), std::set<std::string>{"file"});
}

} // namespace
