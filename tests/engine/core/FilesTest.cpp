/*
 * Exercises reading, writing and preferences on real files in a temporary folder that each test
 * gets to itself and that is removed afterwards. Besides ordinary files it puts pipes, links to
 * devices and folders in the way. These must be refused with a particular error and left as they
 * were, without blocking on them. Preferences build on the same reading and writing, so they are
 * tried on the same obstacles.
 */
#include "engine/core/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class Files : public testing::Test {
protected:
    ~Files() override { fs::remove_all(folder); }

    // The process number keeps test programs that run side by side out of each other's folders.
    // Only the path is made here; the folder itself appears when a test first writes.
    const fs::path folder = fs::temp_directory_path() / ("fizzwick-files-" + std::to_string(getpid()));
};

TEST_F(Files, AWriteReplacesTheWholeFileAndLeavesNothingElse) {
    // The length is given because the text would otherwise end at its zero byte.
    const std::string bytes("a\0b", 3);
    WriteFileAtomically(folder / "new/file", "something longer");
    // Shorter than what it replaces, so a leftover tail would show in the comparison.
    WriteFileAtomically(folder / "new/file", bytes);
    EXPECT_THROW(WriteFileAtomically(folder / "new", "a folder is in the way"), fs::filesystem_error);
    EXPECT_EQ(ReadFile(folder / "new/file"), bytes);
    // Just the folder "new" and its file: neither the two writes nor the failed one may leave a
    // temporary file behind.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder), {}), 2);
    EXPECT_FALSE(TryReadFile(folder / "new"));
}

TEST_F(Files, OnlyARegularFileOfBoundedSizeIsRead) {
    WriteFileAtomically(folder / "four", "four");
    // The limit is inclusive: four bytes pass a limit of 4 and fail one of 3.
    EXPECT_EQ(ReadFile(folder / "four", 4), "four");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "zero");
    const auto cause = [](const fs::path& path, std::uintmax_t largest) {
        try {
            ReadFile(path, largest);
            // A value of zero, meaning no error, so a file that is read by mistake fails the
            // comparison.
            return std::errc{};
        } catch (const fs::filesystem_error& error) {
            return std::errc(error.code().value());
        }
    };
    EXPECT_EQ(cause(folder / "four", 3), std::errc::file_too_large);
    EXPECT_EQ(cause(folder, 100), std::errc::is_a_directory);
    // Nobody writes to this pipe, so simply opening it to read would hang the test.
    EXPECT_EQ(cause(folder / "pipe", 100), std::errc::invalid_argument);  // and is not waited on
    // The link leads to a device that never ends and states no useful size, so checking the size
    // alone would not stop the read.
    EXPECT_EQ(cause(folder / "zero", 100), std::errc::invalid_argument);
    EXPECT_EQ(cause(folder / "missing", 100), std::errc::no_such_file_or_directory);
}

TEST_F(Files, OnlyARegularFileIsWrittenAndWhatElseIsThereIsLeftWithoutWaitingOnIt) {
    fs::create_directories(folder);
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);  // which no one reads: opening it to write would wait
    fs::create_symlink("/dev/zero", folder / "zero");
    fs::create_directory(folder / "folder");
    using Write = void (*)(const fs::path&, std::string_view);
    const std::vector<std::pair<const char*, Write>> writes{
        {"atomically", [](const fs::path& path, std::string_view bytes) { WriteFileAtomically(path, bytes); }},
        {"appending", AppendToFile},
        {"in place", OverwriteFile}};
    for (const auto& [how, write] : writes) {
        SCOPED_TRACE(how);
        for (const auto& [name, refusal] : {std::pair{"pipe", std::errc::invalid_argument},
                                            {"zero", std::errc::invalid_argument},
                                            {"folder", std::errc::is_a_directory}}) {
            try {
                write(folder / name, "bytes");
                ADD_FAILURE() << name << " is written";
            } catch (const fs::filesystem_error& error) {
                EXPECT_EQ(std::errc(error.code().value()), refusal) << name;
            }
        }
        // Written twice per way, so the file grows to 15 bytes while appending: 5 left by the
        // atomic writes and 10 more. Writing in place must then cut it back to 5.
        write(folder / "file", "bytes");
        write(folder / "file", "bytes");
    }
    EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
    // A write that renames a new file over the path would have replaced the link itself, even with
    // the device untouched.
    EXPECT_EQ(fs::read_symlink(folder / "zero"), "/dev/zero");
    EXPECT_TRUE(fs::is_empty(folder / "folder"));
    EXPECT_EQ(ReadFile(folder / "file"), "bytes");  // the last, in place
    // The pipe, the link, the folder and the file, with no temporary file among them.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 4);
}

TEST_F(Files, AFileThatIsThereButRefusedIsNamedOnceAndAMissingOneIsNot) {
    std::vector<std::string> warnings;
    const Log::Listener listener([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Warning) warnings.emplace_back(message);
    });
    // Larger than any preferences.
    WriteFileAtomically(folder / "large", std::string(2 * 1024 * 1024, '{'));
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "zero");
    fs::create_symlink("/dev/urandom", folder / "random");
    const std::vector<std::pair<fs::path, std::string>> refused{{folder / "large", "holds more than 1000 bytes"},
                                                                {folder / "pipe", "is not a regular file"},
                                                                {folder / "zero", "is not a regular file"},
                                                                {folder / "random", "is not a regular file"},
                                                                {folder, "is a folder"}};
    for (const auto& [path, reason] : refused) {
        warnings.clear();
        // The limit of 1000 is what refuses the large file here; Preferences apply a limit of
        // their own below.
        EXPECT_FALSE(TryReadFile(path, 1000)) << path;
        ASSERT_EQ(warnings.size(), 1u) << path;
        EXPECT_NE(warnings[0].find(path.string()), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(reason), std::string::npos) << warnings[0];
        // From here on, one warning is allowed for loading and both attempts to save together.
        warnings.clear();
        // Looks at the link and not at its target, so a link replaced by a regular file is
        // noticed.
        const auto before = fs::symlink_status(path).type();
        // Only the large file is read for comparison; the pipe and the devices would block or
        // never end.
        const std::string bytes = fs::is_regular_file(path) ? ReadFile(path, LargestFileRead) : "";
        Preferences preferences(path);
        EXPECT_EQ(preferences.GetString("id", "none"), "none") << path;
        // Left as it is, and not named again.
        EXPECT_FALSE(preferences.SetString("id", "A1")) << path;
        EXPECT_FALSE(preferences.SetString("id", "A2")) << path;
        EXPECT_EQ(preferences.GetString("id"), "A2") << path;
        EXPECT_EQ(warnings.size(), 1u) << path;
        EXPECT_EQ(fs::symlink_status(path).type(), before) << path;
        // Compared inside EXPECT_TRUE so that a failure does not print two megabytes.
        if (!bytes.empty()) EXPECT_TRUE(ReadFile(path, LargestFileRead) == bytes) << path;
    }
    warnings.clear();
    // A missing file is the normal state before the first save and so gives no warning.
    EXPECT_FALSE(TryReadFile(folder / "missing"));
    EXPECT_EQ(Preferences(folder / "missing").GetString("id", "none"), "none");
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Files, NamesThatLeaveTheirFolderAreUnsafe) {
    // Two dots inside a name are harmless; only a whole part made of them climbs up a folder.
    EXPECT_TRUE(IsSafeRelativePath("saves/player..dat"));
    EXPECT_FALSE(IsSafeFileName("saves/player.dat"));
    for (const char* path : {"", "..", "/etc/passwd", "a/../../b", "a\\b", "a/"})
        EXPECT_FALSE(IsSafeRelativePath(path)) << path;
}

TEST_F(Files, PreferencesOutliveTheRunAndADamagedFile) {
    // Broken off in the middle, so it cannot be parsed. Preferences then start empty and may
    // overwrite it, unlike the refused files above.
    WriteFileAtomically(folder / "preferences", "{\"id\": ");
    Preferences first(folder / "preferences");
    EXPECT_EQ(first.GetString("id", "none"), "none");
    first.SetString("id", "A1");
    first.SetString("other", "x");
    first.DeleteKey("other");
    // The first object is still alive, so the second sees only what the calls themselves have put
    // on disk.
    const Preferences second(folder / "preferences");
    EXPECT_EQ(second.GetString("id"), "A1");
    EXPECT_FALSE(second.HasKey("other"));
}

}  // namespace
}  // namespace Engine
