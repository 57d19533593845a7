/*
 * Checks file lookup, reading and writing in FileUtils against a small resource tree that the
 * fixture builds in a temporary directory for each test. Lookups go through the search paths in
 * order and then the root, and the reading methods are expected to find files the same way. The
 * remaining tests cover the writable directory, which appears on disk only when asked for, and the
 * atomic write, which replaces a file whole.
 */
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/engine/support/TemporaryDirectory.h"

namespace engine {
namespace {

// Creates the parent folders first, since an output stream does not. The temporary stream closes
// within the statement, so the text can be read back straight after the call.
void writeText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class FileUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        files_.setResourceRoot(root_.path());
        writeText(root_.file("sounds/ogg/click.ogg"), "sound");
        // The two tiles share a name but differ in content, so what is read shows which folder
        // won.
        writeText(root_.file("images/x4/tile.png"), "x4 tile");
        writeText(root_.file("images/x2/tile.png"), "x2 tile");
        writeText(root_.file("localization/en.json"), "{\"KEY\":\"text\"}");
    }

    testing::TemporaryDirectory root_;
    FileUtils files_;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderThenTheRoot) {
    files_.setSearchPaths({"images/x4", "sounds/ogg"});
    EXPECT_EQ(files_.fullPathForFilename("tile.png"), root_.file("images/x4/tile.png"));
    EXPECT_EQ(files_.fullPathForFilename("click.ogg"), root_.file("sounds/ogg/click.ogg"));
    EXPECT_EQ(files_.fullPathForFilename("localization/en.json"), root_.file("localization/en.json"));

    // The flag puts the folder in front of the others. The same name was found in images/x4 just
    // before, so this also shows that the earlier answer is not kept.
    files_.addSearchPath("images/x2", true);
    EXPECT_EQ(files_.getStringFromFile("tile.png"), "x2 tile");
    EXPECT_EQ(files_.searchPaths().front(), "images/x2/");
}

// A full path found below a relative root is read again through the same lookups (the game finds a file,
// then reads what it found), so it must not be taken below the root a second time.
TEST_F(FileUtilsTest, ARelativeRootIsTakenAgainstTheWorkingDirectory) {
    const std::string relative = std::filesystem::relative(root_.path()).string();
    // The test would prove nothing if the root were still absolute here.
    ASSERT_NE(relative.front(), '/');
    files_.setResourceRoot(relative);
    files_.setSearchPaths({"sounds/ogg"});
    EXPECT_EQ(files_.resourceRoot(), root_.file(""));
    const std::string found = files_.fullPathForFilename("click.ogg");
    EXPECT_EQ(found, root_.file("sounds/ogg/click.ogg"));
    EXPECT_EQ(files_.getStringFromFile(found), "sound");
}

TEST_F(FileUtilsTest, MissingFilesAndFoldersReadAsEmpty) {
    files_.setSearchPaths({"sounds/ogg"});
    // The last two names are real folders below the root, yet they must count as missing, because
    // only files can be found.
    for (std::string name : {"absent.ogg", "", "sounds", "sounds/ogg"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(files_.fullPathForFilename(name), "");
        EXPECT_FALSE(files_.isFileExist(name));
        EXPECT_EQ(files_.getStringFromFile(name), "");
        EXPECT_TRUE(files_.getDataFromFile(name).empty());
    }
}

TEST_F(FileUtilsTest, ReadsWholeFilesAsTextOrBytesAndAcceptsAbsolutePaths) {
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    std::string binary("a\0b\xff", 4);
    writeText(root_.file("data.bin"), binary);
    EXPECT_EQ(files_.getStringFromFile("data.bin"), binary);
    EXPECT_EQ(files_.getDataFromFile(root_.file("data.bin")), bytesFromString(binary));
    EXPECT_EQ(files_.getStringFromFile("localization/en.json"), "{\"KEY\":\"text\"}");
}

TEST_F(FileUtilsTest, WritableDirectoryEndsInSlashAndIsCreatedOnFirstUse) {
    std::string wanted = root_.file("data/nested");
    files_.setWritablePath(wanted);
    // Setting the path must not touch the disk; the folder and its missing parent come with the
    // first getWritablePath().
    EXPECT_FALSE(std::filesystem::exists(wanted));
    EXPECT_EQ(files_.getWritablePath(), wanted + "/");
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
}

TEST_F(FileUtilsTest, DefaultWritableDirectoryIsInTheDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    std::string savedValue = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", root_.path().c_str(), 1);
    // A new object, made after the variable is changed, has no writable path set by hand and so
    // must use the default. The checks below are non-fatal, so the variable is restored even when
    // they fail.
    FileUtils fresh;
    EXPECT_EQ(fresh.getWritablePath(), root_.file("quillmoor/"));
    EXPECT_TRUE(std::filesystem::is_directory(root_.file("quillmoor")));
    if (saved) {
        ::setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

TEST_F(FileUtilsTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    std::string path = root_.file("state.json");
    // The old text is longer than the new, so overwriting in place without truncating would leave
    // its tail behind and fail the comparison.
    writeText(path, "old contents that are longer");
    std::string text = "new";
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, text.data(), text.size()));
    Bytes contents;
    ASSERT_TRUE(FileUtils::readFile(path, contents));
    EXPECT_EQ(stringFromBytes(contents), "new");
    for (const auto& entry : std::filesystem::directory_iterator(root_.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

TEST_F(FileUtilsTest, AtomicWriteIntoAMissingFolderFails) {
    std::string text = "x";
    // Unlike getWritablePath(), the atomic write does not create the folder it needs.
    EXPECT_FALSE(FileUtils::writeFileAtomically(root_.file("absent/state.json"), text.data(), text.size()));
}

}  // namespace
}  // namespace engine
