/*
 * Puts the save files through damage, full disks, missing permissions, exhausted descriptors and
 * killed processes, and checks which progress a later load finds. Boot() starts a new run and
 * returns the coins that were loaded, so a test usually saves a few numbered states, harms some
 * files and lets that number tell which copy was used. The file itself is tried first, then the
 * .lss backup, then the .lsl one, and a new player with 0 coins comes last. Tests that would harm
 * or end the process work in a forked child, and the parent judges the files or the output it
 * leaves behind.
 */
#include "persistence/DataManager.h"

#include <csignal>
#include <fstream>
#include <future>
#include <map>
#include <sstream>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Refusal.h"
#include "engine/render/Bitmap.h"
#include "framework/SystemSignals.h"
#include "online/CacheFile.h"
#include "persistence/PlayerData.h"
#include "persistence/nrbf/ObjectStream.h"
#include "support/EngineTest.h"
#include "support/OtherFiles.h"
#include "support/SaveDisk.h"

namespace Fizzwick2 {
namespace {

namespace fs = std::filesystem;
using Testing::CanUseUpDescriptors;
using Testing::ExpectedErrors;
using Testing::OtherKinds;
using Testing::UseUpDescriptors;

/// Makes every write fail once a file has reached a size, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Lowers the soft limit alone. The hard limit stays as it was, so the destructor can raise
        // the soft one again without special rights. The limit holds for the whole process, not
        // for one file.
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        // The limit goes back before the handler does; the other way round, a write in between
        // could end the process.
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before{};
    // Ignores SIGXFSZ, whose default action ends the process, so that a write over the limit fails
    // with an error instead. As a member initialiser this runs before the constructor's body sets
    // the limit.
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class SaveSlots : public Testing::EngineTest {
protected:
    SaveSlots() { Boot(); }

    /// Starts a new run, loads, and answers with the coins that the player has.
    int Boot() {
        Restart();
        _manager = Spawn<DataManager>();
        // The file has to be added before anything is loaded, so loading is left to the call
        // below. The version "7" given there is what a new player's data reports.
        _manager->loadOnStart = false;
        _manager->AddFile({"player.dat", "/saves/", "PlayerData", "7"});
        _manager->LoadData();
        return Player().Resources().Coins();
    }

    PlayerData& Player() { return dynamic_cast<PlayerData&>(*_manager->GetSaveData(0)); }

    FileResult SaveWithCoins(int coins) {
        Player().Resources().SetCoins(coins);
        return _manager->SaveData(0);
    }

    static fs::path Main() { return Application::DataFolder() / "saves/player.dat"; }
    static fs::path Backup(const std::string& suffix) {
        return Application::CacheFolder() / ("saves/player.dat" + suffix);
    }
    // Cuts the file in half, as a write that broke off would.
    static void Damage(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }

    Ref<DataManager> _manager;
};

// After the saves of 1, 2 and 3 coins and the start between them, the file holds 3, .lss holds 2
// and .lsl holds 1. Spoiling them one after the other makes Boot() return 2, then 1, then 0 for a
// new player.
TEST_F(SaveSlots, LoadingFallsBackStepByStepAndKeepsWhatItCannotRead) {
    SaveWithCoins(1);
    EXPECT_FALSE(fs::exists(Backup(".lss")));
    EXPECT_EQ(Boot(), 1);
    SaveWithCoins(2);
    SaveWithCoins(3);

    const ExpectedErrors errors("while loading");
    Damage(Main());
    const std::string damaged = ReadFile(Main());
    EXPECT_EQ(Boot(), 2);
    // A well-formed stream that holds a string instead of a player: a file of the wrong type must
    // be passed over like a broken one.
    WriteFileAtomically(Backup(".lss"), Nrbf::Serialize(std::string("not a save")));
    EXPECT_EQ(Boot(), 1);
    Damage(Backup(".lsl"));
    EXPECT_EQ(Boot(), 0);
    EXPECT_EQ(Player().DataModelVersion(), "7");

    SaveWithCoins(4);
    SaveWithCoins(5);
    // Appends to the file's name, where /= would look for a file in a folder called player.dat.
    // The damaged bytes must outlast the two saves made since.
    EXPECT_EQ(ReadFile(fs::path(Main()) += ".1.unreadable"), damaged);
    EXPECT_TRUE(fs::exists(Backup(".lss.1.unreadable")) && fs::exists(Backup(".lsl.1.unreadable")));
}

TEST_F(SaveSlots, AFolderADeviceOrAPipeInAFilesPlaceIsLeftAsItIs) {
    for (const auto& [kind, make, isLeft] : OtherKinds()) {
        for (const fs::path& file : {Main(), Backup(".lss"), Backup(".lsl")}) {
            SCOPED_TRACE(fmt::format("{} as {}", file.filename().string(), kind));
            for (int coins = 1; coins <= 3; ++coins) SaveWithCoins(coins);
            EXPECT_EQ(Boot(), 3);
            fs::remove(file);
            make(file);
            std::vector<std::string> named;
            // Collects the warnings and errors that name this file. One entry after a start and
            // two saves shows that the trouble is reported once, not at each attempt.
            const Log::Listener listener([&](Log::Level level, std::string_view message) {
                if (level != Log::Level::Info && message.find(file.string()) != std::string_view::npos)
                    named.emplace_back(message);
            });
            if (file == Main()) {
                // The save before it stands in for it; no save can be made there, which is said once.
                EXPECT_EQ(Boot(), 2);
                EXPECT_FALSE(SaveWithCoins(4));
                EXPECT_FALSE(SaveWithCoins(5));
                EXPECT_THAT(named, testing::ElementsAre(testing::HasSubstr("is left as it is")));
            } else {
                // A backup, which the saves do without, saying so once.
                EXPECT_EQ(Boot(), 3);
                EXPECT_TRUE(SaveWithCoins(4));
                EXPECT_TRUE(SaveWithCoins(5));
                EXPECT_THAT(named, testing::ElementsAre(testing::HasSubstr("is not a regular file")));
                EXPECT_EQ(Boot(), 5);
            }
            EXPECT_TRUE(isLeft(file));
            fs::remove_all(file);
            Boot();
        }
        // With no save to stand in for it, it is set aside as a damaged save is, saying so once, and the saves go on.
        SCOPED_TRACE(fmt::format("a new player's save as {}", kind));
        // Without the backups no earlier save can step in, so the odd thing is moved away and a
        // regular file can be made in its place. That is why saving works here, while it failed
        // above.
        for (const std::string suffix : {".lss", ".lsl"}) fs::remove(Backup(suffix));
        fs::remove(Main());
        make(Main());
        std::vector<std::string> said;
        const Log::Listener listener([&](Log::Level level, std::string_view message) {
            if (level != Log::Level::Info) said.emplace_back(message);
        });
        EXPECT_EQ(Boot(), 0);
        EXPECT_TRUE(SaveWithCoins(6));
        EXPECT_EQ(Boot(), 6);
        EXPECT_THAT(said, testing::ElementsAre(testing::HasSubstr("Moved player.dat aside")));
        fs::remove_all(fs::path(Main()) += ".1.unreadable");
    }
}

TEST_F(SaveSlots, ACachedFileThatCannotBeReadIsNamedOnceAndLeftAsItIs) {
    // About a hundred years in hours, so that a refused read can never be due to the file's age.
    const TimeSpan always(24 * 365 * 100, 0, 0);
    const auto cached = CacheFile::Named("ProfileNames", "someone", ".txt").value();
    const fs::path path = Application::CacheFolder() / "ProfileNames/someone.txt";
    fs::create_directories(path.parent_path());
    for (const auto& [kind, make, isLeft] : OtherKinds()) {
        SCOPED_TRACE(kind);
        Boot();
        make(path);
        std::vector<std::string> named;
        const Log::Listener listener([&](Log::Level level, std::string_view message) {
            if (level != Log::Level::Info && message.find(path.string()) != std::string_view::npos)
                named.emplace_back(message);
        });
        // Makes eight attempts, by bytes and by object, which may give one message between them.
        for (int round = 0; round < 2; ++round) {
            EXPECT_FALSE(cached.ReadBytes(always));
            cached.WriteBytes("Robin");
            EXPECT_FALSE(cached.ReadObject<std::string>());
            cached.WriteObject(std::string("Robin"));
        }
        EXPECT_THAT(named, testing::ElementsAre(testing::HasSubstr("is left as it is")));
        EXPECT_TRUE(isLeft(path));
        fs::remove_all(path);
    }
    Boot();  // Another run, which finds a regular file again.
    cached.WriteBytes("Robin");
    EXPECT_EQ(cached.ReadBytes(always), "Robin");
}

/// Every file in the folder, with its bytes.
std::map<fs::path, std::string> FilesIn(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path()] = ReadFile(entry.path());
    return files;
}

std::string Names(const std::map<fs::path, std::string>& files) {
    std::string names;
    for (const auto& [path, bytes] : files)
        names += fmt::format(" {} ({} bytes)", path.filename().string(), bytes.size());
    return names;
}

/// Loads as the user who owns nothing: a file of another user's, mode 600, cannot be read, nor a folder without
/// write permission written. Every folder of the test is opened to all first.
void BecomeAnotherUser(const fs::path& folder, const fs::path& readOnly) {
    // Files become readable for their owner alone while the folders are open to all, so a refused
    // read is due to the file's own mode and not to a folder on the way.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        fs::permissions(entry.path(),
                        entry.is_directory() ? fs::perms::all : fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(folder, fs::perms::all);
    if (!readOnly.empty())
        fs::permissions(
            readOnly, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    // The group has to change first, because a process that has given up root may no longer change
    // it. Exit code 2 keeps a failure here apart from the EXIT_FAILURE that the test expects.
    if (setegid(65534) != 0 || seteuid(65534) != 0) _exit(2);
}

TEST_F(SaveSlots, ASaveThatTheSystemWillNotLetBeReadIsLeftAsItIsAndEndsTheRun) {
    if (geteuid() != 0) GTEST_SKIP() << "Taking another user's part needs root";
    SaveWithCoins(1);
    SaveWithCoins(2);
    Boot();
    const fs::path saves = Main().parent_path();
    const struct {
        std::string name;
        std::function<void()> trouble;
        std::string error;
    } cases[] = {
        {"descriptors", CanUseUpDescriptors ? UseUpDescriptors : std::function<void()>{},
         fmt::format("The game cannot read its save {}: Too many open files.", Main().string())},
        {"permission", [&] { BecomeAnotherUser(_folder.Path(), {}); },
         fmt::format("The game cannot read its save {}: Permission denied.", Main().string())},
        {"read-only folder", [&] { BecomeAnotherUser(_folder.Path(), saves); },
         fmt::format("The game cannot write to the folder {}.", saves.string())},
    };
    for (const auto& [name, trouble, error] : cases) {
        SCOPED_TRACE(name);
        // Empty where the build cannot do without its descriptors; calling it would throw.
        if (trouble == nullptr) continue;
        const auto before = FilesIn(_folder.Path());
        std::array<int, 2> heard{};
        ASSERT_EQ(pipe(heard.data()), 0);
        // The trouble strikes the child alone, so the parent keeps its rights and descriptors for
        // the next case. The pipe exists before the descriptors run out, which leaves the child a
        // way to pass on its errors.
        const pid_t child = fork();
        if (child == 0) {
            close(heard[0]);
            const ExpectedErrors expected("The game cannot");
            const Log::Listener listener([&](Log::Level level, std::string_view message) {
                const std::string line = fmt::format("{}\n", message);
                if (level == Log::Level::Error && write(heard[1], line.data(), line.size()) < 0) _exit(3);
            });
            trouble();
            // Must end the process by itself. If it returns, the child leaves with 0 and the
            // parent's check of the exit code fails.
            _manager->LoadData();
            _exit(0);
        }
        ASSERT_GT(child, 0);
        // While the parent holds the writing end, read() never reports the end of the pipe, and
        // the loop below would wait forever.
        close(heard[1]);
        std::string errors;
        std::array<char, 256> block{};
        for (ssize_t count; (count = read(heard[0], block.data(), block.size())) > 0;)
            errors.append(block.data(), count);
        close(heard[0]);
        int status = 0;
        waitpid(child, &status, 0);
        // The child changed the modes on the disk that both share, so they are set back before the
        // files are compared and the next case begins.
        fs::permissions(_folder.Path(), fs::perms::owner_all);
        if (fs::exists(saves)) fs::permissions(saves, fs::perms::owner_all);

        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << status;
        EXPECT_EQ(errors, error + "\n");
        const auto after = FilesIn(_folder.Path());
        EXPECT_TRUE(after == before) << "The files were " << Names(before) << ", and are " << Names(after);
    }
    EXPECT_EQ(Boot(), 2);
}

/// Ends the run on `use` with no descriptor left, and says on standard error which warnings and errors were logged
/// before the sentence that the run ended on, and that sentence.
void UsedWithoutDescriptors(const std::function<void()>& use) {
    std::string said;
    const Log::Listener listener([&](Log::Level level, std::string_view message) {
        if (level != Log::Level::Info) said += fmt::format("{}\n", message);
    });
    Log::SetRefusalHandler([&](const Engine::Sentence& sentence) {
        // The sentence has been logged as the last line by now, so its length and the line break
        // are cut off the end. What stays is what was said before it: an empty pair of brackets if
        // there was nothing.
        said.resize(said.size() - sentence.English().size() - 1);
        fmt::print(stderr, "said before: [{}]\nended on: {}\n", said, sentence.English());
    });
    UseUpDescriptors();
    use();
    // Reached only if the use returned, and told from the expected end by its exit code of 0.
    std::_Exit(0);
}

TEST_F(SaveSlots, AFileThatCannotBeOpenedForWantOfDescriptorsEndsTheRunWithOneSentence) {
    if (!CanUseUpDescriptors) GTEST_SKIP() << "The sanitizers need descriptors of their own to check a call";
    // The fast style forks the running test without starting the program again, so the child finds
    // the save, the kept file and the cached object made below.
    GTEST_FLAG_SET(death_test_style, "fast");
    SaveWithCoins(1);
    const fs::path kept = Application::DataFolder() / "kept.json";
    WriteFileAtomically(kept, "{}");
    const auto cached = CacheFile::Named("Objects", "object.dat").value();
    const fs::path object = Application::CacheFolder() / "Objects/object.dat";
    cached.WriteObject(std::string("an object"));
    const struct {
        std::string name;
        std::function<void()> use;
        fs::path file;
    } cases[] = {
        {"a kept file read", [&] { KeptFile(kept, LargestFileRead).Read(); }, kept},
        {"a kept file written", [&] { KeptFile(kept, LargestFileRead).Write("{}"); }, kept},
        {"a file read if it can be", [&] { TryReadFile(kept); }, kept},
        {"a cached object read", [&] { cached.ReadObject<std::string>(); }, object},
        {"a cached object written", [&] { cached.WriteObject(std::string("another")); }, object},
        {"the save", [&] { SaveWithCoins(2); }, Main()},
    };
    for (const auto& [name, use, file] : cases) {
        SCOPED_TRACE(name);
        // Each use ends its own child, so the parent never runs short. The empty brackets in the
        // pattern demand that no other warning or error came before the sentence.
        EXPECT_EXIT(UsedWithoutDescriptors(use), testing::ExitedWithCode(EXIT_FAILURE),
                    fmt::format("said before: \\[\\]\nended on: The game cannot read {}: Too many open files\\.",
                                file.string()));
    }
}

TEST_F(SaveSlots, AFileThatFailedToLoadNeverReplacesAGoodBackup) {
    SaveWithCoins(1);
    SaveWithCoins(2);
    const ExpectedErrors errors("while loading");
    Damage(Main());
    EXPECT_EQ(Boot(), 1);
    // The file holds the damaged save of 2 coins at this point, and .lss the good one of 1.
    // Copying the file over the backup before writing 3 would lose the 1 that the last Boot()
    // needs.
    SaveWithCoins(3);
    Damage(Main());
    EXPECT_EQ(Boot(), 1);
}

TEST_F(SaveSlots, AFullDiskIsReportedAndLosesNothing) {
    SaveWithCoins(1);
    SaveWithCoins(2);
    std::vector<bool> reports;
    _manager->DataSaved.Add(_manager.Get(),
                            [&](auto&, auto&, const FileResult& result) { reports.push_back(result.success); });
    {
        // The scope ends the shortage before the next saves, and an error logged after it is
        // unexpected again.
        const ExpectedErrors errors("File too large");
        const FullDisk disk(1000);
        EXPECT_FALSE(SaveWithCoins(3));
    }
    const std::string onDisk = ReadFile(Main());
    // The failed save leaves its change pending, so the first call writes the 3 coins and the
    // second finds nothing to do. That makes two reports for three attempts: false, then true.
    _manager->SaveAllData(false);
    _manager->SaveAllData(false);
    EXPECT_THAT(reports, testing::ElementsAre(false, true));
    EXPECT_EQ(Boot(), 3);
    // Puts back the bytes found right after the failure, to show that the file still held the 2
    // coins whole.
    WriteFileAtomically(Main(), onDisk);
    EXPECT_EQ(Boot(), 2);
}

TEST_F(SaveSlots, AProcessKilledWhileSavingLeavesTheOldOrTheNewProgress) {
    SaveWithCoins(1);
    for (int round = 0; round < 40; ++round) {
        const int before = Boot();
        std::array<int, 2> progress{};
        ASSERT_EQ(pipe(progress.data()), 0);
        const pid_t child = fork();
        if (child == 0) {
            // Reports each number only after its save has succeeded. If the kill falls between the
            // two, the file is one ahead of the last report, which is why saved + 1 is accepted as
            // well as saved.
            for (int coins = before + 1; SaveWithCoins(coins) && write(progress[1], &coins, sizeof coins) > 0;) ++coins;
            _exit(1);
        }
        ASSERT_GT(child, 0);

        close(progress[1]);
        int saved = 0;
        ASSERT_GT(read(progress[0], &saved, sizeof saved), 0);
        // The wait grows from 0 to 11.7 milliseconds over the 40 rounds, so the kill falls at
        // different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 300));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(progress[0], &saved, sizeof saved) > 0) continue;
        close(progress[0]);
        // A damaged file would also log an error, which fails the test.
        ASSERT_THAT(Boot(), testing::AnyOf(saved, saved + 1));
    }
}

TEST_F(SaveSlots, AQuitOnASlowDiskHandsEverySaveOnItsWayToAWriterThatOutlivesTheGameAndTheNewestLands) {
    using namespace std::chrono_literals;
    const struct {
        std::chrono::milliseconds delay;
        /// How many of the first save's three operations (reading the file, writing the backup and the file) had
        /// passed when the game quit.
        double passed;
        // Whether a second save is still queued behind the slow one when the newest arrives.
        bool isAnotherWaiting;
    } quits[] = {
        {200ms, 0.5, false}, {200ms, 2.5, true}, {500ms, 1.5, true}, {1s, 0.5, true},
        {1s, 2.5, false},    {3s, 0.5, true},    {3s, 2.5, true},
    };
    const auto drafts = [] {
        std::vector<std::string> found;
        for (const fs::path& folder : {Main().parent_path(), Backup("").parent_path()})
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.path().extension() == ".tmp") found.push_back(entry.path().filename());
        return found;
    };
    const auto children = [] {
        std::vector<pid_t> found;
        for (const auto& entry : fs::directory_iterator("/proc")) {
            const std::string id = entry.path().filename();
            if (!std::ranges::all_of(id, [](char digit) { return std::isdigit(digit); })) continue;
            // The process may be gone by now; the line is then empty and it is skipped. The name
            // in the brackets can hold spaces and brackets itself, so the state and the parent's
            // id are read from after the last closing one.
            std::ifstream status(entry.path() / "stat");
            std::string line((std::istreambuf_iterator<char>(status)), std::istreambuf_iterator<char>());
            pid_t parent = 0;
            std::string state;
            const std::size_t nameEnd = line.rfind(')');
            if (nameEnd != std::string::npos && std::istringstream(line.substr(nameEnd + 1)) >> state >> parent &&
                parent == getpid())
                found.push_back(std::stoi(id));
        }
        return found;
    };
    const auto savedCoins = [] {
        // Read from the file and not from the running manager, which already has the new coins.
        // The -1 for a failed load equals no count that is waited for.
        PlayerData saved;
        const FilePlace place{DirectoryType::PersistentData, "saves", "player.dat"};
        return FileHelper::LoadBinaryData(place, TypeOf<PlayerData>(), &saved) ? saved.Resources().Coins() : -1;
    };
    const auto eventually = [](const std::function<bool()>& condition, std::chrono::steady_clock::duration patience) {
        for (const auto end = std::chrono::steady_clock::now() + patience; !condition();) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(10ms);
        }
        return true;
    };
    SaveWithCoins(1);
    for (const auto& quit : quits) {
        SCOPED_TRACE(fmt::format("{} ms an operation, quit after {} of them{}", quit.delay.count(), quit.passed,
                                 quit.isAnotherWaiting ? ", with another save waiting" : ""));
        // Each round adds 3: from 1 coin the slow save writes 2, the waiting one, if any, 3, and
        // the last one 4. The file has to end on 4, whichever writer finishes last.
        const int before = Boot();
        Testing::HangingSaveDisk disk(quit.delay);
        _manager->writesBehind = true;
        _manager->diskFault = disk.Fault();
        SaveWithCoins(before + 1);
        std::this_thread::sleep_for(quit.delay * quit.passed);
        if (quit.isAnotherWaiting) SaveWithCoins(before + 2);

        const auto start = std::chrono::steady_clock::now();
        // In the background the game may be ended at any moment, so the next save has to return
        // within 2.5 seconds, even on a disk where one operation takes 3.
        _runtime->SetInBackground(true);
        SaveWithCoins(before + 3);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2.5s);
        disk.EndThisProcess();
        // The hang-up of the game's terminal, which reaches its writers too.
        for (const pid_t child : children()) kill(child, SIGHUP), kill(child, SIGTERM);
        // Three operations at the disk's pace, with ten seconds to spare.
        EXPECT_TRUE(eventually([&] { return savedCoins() == before + 3; }, 3 * quit.delay + 10s));
        // Should the game live on, the save that its thread gave up never lands after the newer one.
        disk.LetGo();
        // Lets the writes that are still queued in this process finish first, so an older save
        // landing late would show in the checks below.
        SaveWriter::AwaitQueued();
        EXPECT_TRUE(eventually([&] { return drafts().empty(); }, 10s)) << fmt::format("{}", fmt::join(drafts(), ", "));
        EXPECT_EQ(savedCoins(), before + 3);
        _runtime->SetInBackground(false);
    }
    // Seven rounds of three coins on top of the first one make 22.
    EXPECT_EQ(Boot(), 1 + 3 * static_cast<int>(std::size(quits)));
}

TEST_F(SaveSlots, EachLoadIsAnnouncedOnceAndOnlyRealChangesNeedSaving) {
    int loads = 0;
    _manager->Receive<SystemLocalSaveLoaded>([&] { ++loads; });
    _manager->LoadData();
    EXPECT_EQ(loads, 1);
    // A setter that changes nothing must not mark the data, so no file appears; the change to "A1"
    // does and is found by the next run.
    Player().SetPlayFabId("");
    _manager->SaveAllData(false);
    EXPECT_FALSE(fs::exists(Main()));
    Player().SetPlayFabId("A1");
    _manager->SaveAllData(false);
    Boot();
    EXPECT_EQ(Player().PlayFabId(), "A1");
}

TEST_F(SaveSlots, AStartDeletesTheDraftsThatNoWriterOfThisGameIsWriting) {
    SaveWithCoins(1);
    // A process that has ended stands for a game that was killed together with its writer.
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const pid_t writer = fork();  // A writer process of this game's, still at work.
    if (writer == 0) {
        pause();
        _exit(0);
    }
    std::promise<pid_t> threadId;
    std::promise<void> done;
    // The thread passes on its own id and then waits, so that it is still alive while Boot()
    // decides about the drafts.
    std::thread thread([&] {
        threadId.set_value(gettid());
        done.get_future().wait();
    });
    const auto draft = [](const fs::path& file, pid_t id) { return fs::path(file) += fmt::format(".{}.tmp", id); };
    const std::vector stale{draft(Main(), ended), draft(Backup(".lss"), ended), draft(Backup(".lsl"), ended)};
    // These belong to this process, to its living child and to its living thread; the last has no
    // number for a writer in its name. A draft is deleted when the process it names has ended.
    const std::vector kept{draft(Main(), getpid()), draft(Backup(".lss"), writer),
                           draft(Backup(".lsl"), threadId.get_future().get()), fs::path(Main()) += ".x.tmp"};
    for (const auto& file : {stale, kept})
        for (const fs::path& path : file) WriteFileAtomically(path, "draft");

    EXPECT_EQ(Boot(), 1);
    for (const fs::path& path : stale) EXPECT_FALSE(fs::exists(path)) << path;
    for (const fs::path& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
    // Releases the thread, without which join() would wait forever.
    done.set_value();
    thread.join();
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
}

TEST_F(SaveSlots, NoFileLeavesItsFolder) {
    const ExpectedErrors errors("outside its folder");
    // The folder "a/../.." goes one level down and two up, so it ends above the start although it
    // begins inside; a file without a name is refused too. Below, leading slashes are taken as
    // relative, so "/a/b/" and "a/b" lead to the same place.
    for (const auto& [folder, name] : {std::pair("..", "x"), {"a/../..", "x"}, {"", "../x"}, {"a", ""}})
        EXPECT_FALSE(FileHelper::SaveBinaryData({DirectoryType::TemporaryCache, folder, name}, std::string("text")));
    EXPECT_TRUE(FileHelper::SaveBinaryData({DirectoryType::TemporaryCache, "/a/b/", "/x"}, std::string("text")));
    EXPECT_EQ(FileHelper::LoadBinaryData<std::string>({DirectoryType::TemporaryCache, "a/b", "x"}), "text");
}

TEST_F(SaveSlots, ACachedPictureExpires) {
    DateTime now(2025, 1, 1);
    const ScopedTimeSource time([&] { return now; });
    // Saved as "face" and found as "face.png": the type adds the ending.
    ASSERT_TRUE(FileHelper::SaveTexture2D({DirectoryType::TemporaryCache, "", "face"}, Bitmap(3, 2), TextureType::PNG));
    now = now.AddDays(2);
    const FilePlace place{DirectoryType::TemporaryCache, "", "face.png"};
    // The picture is two days old by now. Without a limit it is accepted, with a limit of three
    // days too, and with one day it has expired.
    EXPECT_TRUE(FileHelper::LoadTexture2D(place));
    EXPECT_TRUE(FileHelper::LoadTexture2D(place, TimeSpan::FromDays(3)));
    EXPECT_FALSE(FileHelper::LoadTexture2D(place, TimeSpan::FromDays(1)));
}

}  // namespace
}  // namespace Fizzwick2
