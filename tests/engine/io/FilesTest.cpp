#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Files.h"
#include "engine/io/TempFolder.h"

namespace {

using engine::Files;
using Names = std::set<std::string>;

class FilesTest : public ::testing::Test {
protected:
    void Put(const std::string& name, const std::string& content) const {
        std::ofstream(folder.File(name), std::ios::binary) << content;
    }
    testing_support::TempFolder folder;
};

TEST_F(FilesTest, ReadAllTellsAMissingFileFromAnEmptyOne) {
    EXPECT_EQ(Files::ReadAll(folder.File("none.txt")), std::nullopt);
    EXPECT_FALSE(Files::Exists(folder.File("none.txt")));

    Put("empty.txt", "");
    EXPECT_EQ(Files::ReadAll(folder.File("empty.txt")), std::string());
    EXPECT_TRUE(Files::Exists(folder.File("empty.txt")));
}

TEST_F(FilesTest, ReadAllKeepsBytesAndFailsOnAFolder) {
    const std::string bytes("a\0b\r\n\xFF", 6);
    Put("bin", bytes);
    EXPECT_EQ(Files::ReadAll(folder.File("bin")), bytes);
    EXPECT_THROW(Files::ReadAll(folder.Path()), engine::FileError);
}

TEST_F(FilesTest, ReadAllWithALimitRefusesLargerFilesUnread) {
    Put("save.json", std::string(1000, 'x'));
    EXPECT_EQ(Files::ReadAll(folder.File("save.json"), 1000)->size(), 1000u);
    try {
        Files::ReadAll(folder.File("save.json"), 999);
        ADD_FAILURE() << "a file above the limit is refused";
    } catch (const engine::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("larger than the limit of 999 bytes"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Files::ReadAll(folder.File("none.json"), 10), std::nullopt);
}

TEST_F(FilesTest, WriteAllReplacesTheContentAndLeavesNoTemporaryFile) {
    const std::string path = folder.File("save.json");
    Files::WriteAll(path, "a longer first content");
    Files::WriteAll(path, "short");
    EXPECT_EQ(Files::ReadAll(path), "short");
    EXPECT_EQ(folder.Names(), Names{"save.json"});

    Files::WriteAll(path, "");
    EXPECT_EQ(Files::ReadAll(path), "");
}

TEST_F(FilesTest, WriteAllIntoAMissingFolderThrowsAndLeavesNothing) {
    EXPECT_THROW(Files::WriteAll(folder.File("no/such/save.json"), "x"), engine::FileError);
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(FilesTest, WriteAllKeepsTheOldFileWhenTheTargetCannotBeReplaced) {
    // A folder in the file's place makes the final rename fail after the content was written.
    std::filesystem::create_directory(folder.File("save.json"));
    EXPECT_THROW(Files::WriteAll(folder.File("save.json"), "x"), engine::FileError);
    EXPECT_EQ(folder.Names(), Names{"save.json"});
}

TEST_F(FilesTest, DeleteRemovesAFileAndAcceptsAMissingOne) {
    Put("dcf.txt", "1");
    EXPECT_TRUE(Files::Delete(folder.File("dcf.txt")));
    EXPECT_FALSE(Files::Delete(folder.File("dcf.txt")));
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(FilesTest, CopyAndRenameKeepABadSaveAside) {
    Put("save.json", "broken{");
    Put("save.json.bad", "older");
    Files::Copy(folder.File("save.json"), folder.File("copy.json"));
    Files::Rename(folder.File("save.json"), folder.File("save.json.bad"));
    EXPECT_EQ(folder.Names(), (Names{"copy.json", "save.json.bad"}));
    EXPECT_EQ(Files::ReadAll(folder.File("save.json.bad")), "broken{");
    EXPECT_EQ(Files::ReadAll(folder.File("copy.json")), "broken{");

    EXPECT_THROW(Files::Copy(folder.File("save.json"), folder.File("x")), engine::FileError);
    EXPECT_THROW(Files::Rename(folder.File("save.json"), folder.File("x")), engine::FileError);
}

} // namespace
