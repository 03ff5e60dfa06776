#include "engine/core/Files.h"

#include <gtest/gtest.h>

#include "engine/core/Preferences.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class Files : public testing::Test {
protected:
    ~Files() override { fs::remove_all(folder); }

    const fs::path folder = fs::temp_directory_path() / ("fizzwick-files-" + std::to_string(getpid()));
};

TEST_F(Files, AWriteReplacesTheWholeFileAndLeavesNothingElse) {
    const std::string bytes("a\0b", 3);
    WriteFileAtomically(folder / "new/file", "something longer");
    WriteFileAtomically(folder / "new/file", bytes);
    EXPECT_THROW(WriteFileAtomically(folder / "new", "a folder is in the way"), fs::filesystem_error);
    EXPECT_EQ(ReadFile(folder / "new/file"), bytes);
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder), {}), 2);
    EXPECT_FALSE(TryReadFile(folder / "new"));
}

TEST_F(Files, NamesThatLeaveTheirFolderAreUnsafe) {
    EXPECT_TRUE(IsSafeRelativePath("saves/player..dat"));
    EXPECT_FALSE(IsSafeFileName("saves/player.dat"));
    for (const char* path : {"", "..", "/etc/passwd", "a/../../b", "a\\b", "a/"})
        EXPECT_FALSE(IsSafeRelativePath(path)) << path;
}

TEST_F(Files, PreferencesOutliveTheRunAndADamagedFile) {
    WriteFileAtomically(folder / "preferences", "{\"id\": ");
    Preferences first(folder / "preferences");
    EXPECT_EQ(first.GetString("id", "none"), "none");
    first.SetString("id", "A1");
    first.SetString("other", "x");
    first.DeleteKey("other");
    const Preferences second(folder / "preferences");
    EXPECT_EQ(second.GetString("id"), "A1");
    EXPECT_FALSE(second.HasKey("other"));
}

}  // namespace
}  // namespace Engine
