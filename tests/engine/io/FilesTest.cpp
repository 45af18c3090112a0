/*
 * Checks the whole-file operations on real files in a temporary folder: reading, replacing,
 * deleting, copying, renaming, and keeping rejected files aside in numbered slots. A missing file
 * is an ordinary answer for ReadAll and Delete, while other failures throw FileError. After an
 * operation the tests often list the folder, which reveals stray temporary files as well as lost
 * ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Files.h"
#include "engine/io/TempFolder.h"

namespace {

using engine::Files;
using Names = std::set<std::string>;

// Googletest builds a new fixture for each test, so each starts with an empty folder.
class FilesTest : public ::testing::Test {
protected:
    // Writes through a plain stream, so that tests of reading do not depend on Files::WriteAll.
    // Binary mode keeps line ends as given.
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
    // The length is passed because the string holds a zero byte, at which a plain literal would
    // end.
    const std::string bytes("a\0b\r\n\xFF", 6);
    Put("bin", bytes);
    EXPECT_EQ(Files::ReadAll(folder.File("bin")), bytes);
    EXPECT_THROW(Files::ReadAll(folder.Path()), engine::FileError);
}

TEST_F(FilesTest, ReadAllWithALimitRefusesLargerFilesUnread) {
    Put("save.json", std::string(1000, 'x'));
    // The limit is inclusive: 1000 bytes pass a limit of 1000 and fail one of 999.
    EXPECT_EQ(Files::ReadAll(folder.File("save.json"), 1000)->size(), 1000u);
    try {
        Files::ReadAll(folder.File("save.json"), 999);
        ADD_FAILURE() << "a file above the limit is refused";
    } catch (const engine::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("larger than the limit of 999 bytes"), std::string::npos) << e.what();
    }
    // A missing file stays an empty optional even when a limit is given.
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
    // WriteAll does not create parent folders.
    EXPECT_THROW(Files::WriteAll(folder.File("no/such/save.json"), "x"), engine::FileError);
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(FilesTest, WriteAllKeepsTheOldFileWhenTheTargetCannotBeReplaced) {
    // A folder in the file's place makes the final rename fail after the content was written.
    std::filesystem::create_directory(folder.File("save.json"));
    EXPECT_THROW(Files::WriteAll(folder.File("save.json"), "x"), engine::FileError);
    // The content was already written under another name, which must be gone after the failed
    // rename.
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
    // Rename replaces an existing target, so "older" is lost here.
    Files::Rename(folder.File("save.json"), folder.File("save.json.bad"));
    EXPECT_EQ(folder.Names(), (Names{"copy.json", "save.json.bad"}));
    EXPECT_EQ(Files::ReadAll(folder.File("save.json.bad")), "broken{");
    EXPECT_EQ(Files::ReadAll(folder.File("copy.json")), "broken{");

    // The rename above took save.json away, so both calls now lack a source.
    EXPECT_THROW(Files::Copy(folder.File("save.json"), folder.File("x")), engine::FileError);
    EXPECT_THROW(Files::Rename(folder.File("save.json"), folder.File("x")), engine::FileError);
}

TEST_F(FilesTest, KeepAsideKeepsTheFiveNewestCopiesNewestFirst) {
    // Each round moves save.json to .bad and shifts the older copies up by one. Five slots hold
    // bad6 down to bad2 after six rounds, and bad1 has dropped off the end.
    for (int i = 1; i <= 6; ++i) {
        Put("save.json", "bad" + std::to_string(i));
        Files::KeepAside(folder.File("save.json"));
    }
    EXPECT_EQ(folder.Names(),
              (Names{"save.json.bad", "save.json.bad.1", "save.json.bad.2", "save.json.bad.3", "save.json.bad.4"}));
    EXPECT_EQ(Files::ReadAll(folder.File("save.json.bad")), "bad6");
    EXPECT_EQ(Files::ReadAll(folder.File("save.json.bad.1")), "bad5");
    EXPECT_EQ(Files::ReadAll(folder.File("save.json.bad.4")), "bad2");

    // A gap is filled without moving the copies beyond it.
    Files::Delete(folder.File("save.json.bad.1"));
    Put("save.json", "bad7");
    // bad6 moves from .bad into the free slot .1, which ends the shift, so .2 still holds bad4.
    Files::KeepAside(folder.File("save.json"));
    EXPECT_EQ(Files::ReadAll(folder.File("save.json.bad")), "bad7");
    EXPECT_EQ(Files::ReadAll(folder.File("save.json.bad.1")), "bad6");
    EXPECT_EQ(Files::ReadAll(folder.File("save.json.bad.2")), "bad4");

    Put("other.json", "x");
    Files::DeleteKeptAside(folder.File("save.json"));
    EXPECT_EQ(folder.Names(), Names{"other.json"});
}

TEST_F(FilesTest, KeepAsideThatCannotMakeRoomLosesNoCopy) {
    // A folder that is not empty in the oldest slot cannot be removed: nothing moves.
    for (int i = 0; i < 4; ++i) Put(Files::KeptAsidePath("save.json", i), "kept" + std::to_string(i));
    // The file inside matters: an empty folder could be removed like a file.
    std::filesystem::create_directories(folder.File("save.json.bad.4/inside"));
    Put("save.json", "new");
    // Room must be made at the oldest slot before the first rename, or a failure would leave the
    // copies half shifted.
    EXPECT_THROW(Files::KeepAside(folder.File("save.json")), engine::FileError);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Files::ReadAll(folder.File(Files::KeptAsidePath("save.json", i))), "kept" + std::to_string(i));
    EXPECT_EQ(Files::ReadAll(folder.File("save.json")), "new");
}

} // namespace
