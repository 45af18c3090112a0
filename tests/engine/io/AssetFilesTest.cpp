#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/AssetFiles.h"
#include "engine/io/TempFolder.h"
#include "engine/log/Log.h"
#include "engine/render/Picture.h"
#include "support/LogCapture.h"

namespace {

using engine::AssetFiles;

class AssetFilesTest : public ::testing::Test {
protected:
    AssetFilesTest() { AssetFiles::Forget(); }
    ~AssetFilesTest() override { AssetFiles::Forget(); }
    void Put(const std::string& name, const std::string& content) const {
        std::ofstream(folder.File(name), std::ios::binary) << content;
    }
    testing_support::TempFolder folder;
    testing_support::LogCapture logs;
};

TEST_F(AssetFilesTest, AFileIsReadAndAMissingOneIsNoDamage) {
    Put("terms.json", "{}");
    const AssetFiles::Result read = AssetFiles::Read(folder.File("terms.json"));
    EXPECT_EQ(read.Text, "{}");
    const AssetFiles::Result missing = AssetFiles::Read(folder.File("none.json"));
    EXPECT_TRUE(missing.Missing);
    EXPECT_FALSE(missing.Unreadable());
    EXPECT_TRUE(AssetFiles::UnreadablePaths().empty());
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0u);
}

// A folder, an endless device or a huge file in a file's place threw out of its readers, or
// read until memory ran out; each use of a failed picture read it again.
TEST_F(AssetFilesTest, AnUnreadableFileIsRefusedLoggedOnceAndNotReadAgain) {
    std::filesystem::create_directory(folder.File("folder.json"));
    std::filesystem::create_symlink("/dev/zero", folder.File("endless.json"));
    Put("huge.json", std::string(2000, 'x'));
    const std::string paths[] = {folder.File("folder.json"), folder.File("endless.json"), folder.File("huge.json")};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const AssetFiles::Result read = AssetFiles::Read(path, 1000);
        EXPECT_TRUE(read.Unreadable());
        EXPECT_NE(read.Error.find(path), std::string::npos) << read.Error;
        EXPECT_TRUE(AssetFiles::IsUnreadable(path));
    }
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 3u);
    EXPECT_EQ(AssetFiles::UnreadablePaths(), std::vector<std::string>(std::begin(paths), std::end(paths)));

    // Mended on disk, the file stays refused for the rest of the run, without another log line.
    std::filesystem::remove(folder.File("folder.json"));
    Put("folder.json", "{}");
    EXPECT_TRUE(AssetFiles::Read(folder.File("folder.json")).Unreadable());
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 3u);
    AssetFiles::Forget(); // a new run
    EXPECT_EQ(AssetFiles::Read(folder.File("folder.json")).Text, "{}");
}

TEST_F(AssetFilesTest, AnUnreadablePictureIsLeftOut) {
    std::filesystem::create_symlink("/dev/zero", folder.File("endless.svg"));
    EXPECT_EQ(engine::Picture::Load(folder.File("endless.svg")), nullptr);
    EXPECT_EQ(engine::Picture::Load(folder.File("endless.svg")), nullptr);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1u);
}

} // namespace
