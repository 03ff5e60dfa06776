#include <thread>

#include <arpa/inet.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "platform/desktop/Database.h"
#include "support/FaultyDisk.h"
#include "support/OtherFiles.h"
#include "support/ServicesTest.h"

namespace Platform {
namespace {

using namespace testing;

// Adds ways to wait in real time, for the backend works on a thread of its own and its answers may
// take longer than a counted number of steps.
class DesktopServicesTest : public Testing::ServicesTest {
protected:
    /// Makes a request and waits for its answer, which must not come inside the call.
    template <class T>
    Result<T> Ask(const auto& request) {
        std::optional<Result<T>> answer;
        request([&](const Result<T>& result) { answer = result; });
        EXPECT_FALSE(answer);
        Await([&] { return answer.has_value(); });
        // Throws if the wait ran out, which ends the test here.
        return answer.value();
    }
    /// Steps in real time, for a file that another holds, until the condition holds or five seconds have gone by.
    void Await(const std::function<bool()>& condition) {
        for (int i = 0; i < 5000 && !condition(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // A version asks for what changed after it: the version just written gives nothing, and the
    // one before it gives that write. None asks for everything.
    Result<UserData> Fetch(std::optional<std::uint32_t> version) {
        return Ask<UserData>([&](auto reply) { Desktop().backend.GetUserData(version, reply); });
    }
};

TEST_F(DesktopServicesTest, TheBackendKeepsAnyTextForItsOwnPlayerOnly) {
    EXPECT_EQ(Fetch({}).Failure().name, "NotAuthenticated");
    StartSync();
    // Pasted into a statement, this key would end it and drop the table. The value goes on past a
    // zero byte, so its length must be kept too.
    const TextMap hostile{{"'); DROP TABLE user_data; --", std::string("a\0'b", 4)}};
    const auto version = Ask<std::uint32_t>([&](auto reply) { Desktop().backend.UpdateUserData(hostile, reply); });
    EXPECT_THAT(Fetch(*version - 1)->entries, IsSupersetOf(hostile));
    EXPECT_THAT(Fetch(*version)->entries, IsEmpty());

    Boot("tablet");
    StartSync();
    EXPECT_THAT(Fetch({})->entries, Not(IsSupersetOf(hostile)));
}

TEST_F(DesktopServicesTest, ANewPlayersIdFollowsFromTheSeedAndIsNoOtherPlayers) {
    const auto playerOn = [&](const std::string& device) {
        Boot(device);
        StartSync();
        return Session().PlayFabId();
    };
    const std::string first = playerOn("phone");
    const std::string second = playerOn("tablet");
    EXPECT_THAT(first, SizeIs(16));
    EXPECT_NE(second, first);

    // The same devices on a fresh file meet the same players.
    _runtime.reset();
    // The database goes with its log and index, and the device folders go too, so that nothing of
    // the first players is left.
    for (const char* file : {"backend.sqlite", "backend.sqlite-wal", "backend.sqlite-shm", "phone", "tablet"}) {
        std::filesystem::remove_all(_folder.Path() / file);
    }
    EXPECT_EQ(playerOn("phone"), first);
    EXPECT_EQ(playerOn("tablet"), second);
}

TEST_F(DesktopServicesTest, ABackendFileThatCannotBeUsedIsToldOnceAndLeftAsItIs) {
    namespace fs = std::filesystem;
    const auto file = _folder.Path() / "backend.sqlite";
    std::string noise(4096, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 7919 % 251);
    const auto write = [&](const std::string& bytes) {
        // The case runs later, when the argument is gone, so the closure keeps its own copy.
        return [&, bytes] { Engine::WriteFileAtomically(file, bytes); };
    };
    const auto madeByTheGame = [&] {
        Boot();
        StartSync();
        _runtime.reset();  // Which closes the file and leaves it whole, with no log beside it.
    };
    const auto damageBehindTheHeader = [&] {
        std::string bytes = Engine::ReadFile(file);
        ASSERT_GT(bytes.size(), 2 * noise.size());
        // Leaves the first page whole, so that the file still passes for a database when it is
        // opened and the damage shows when later pages are read.
        for (std::size_t page = noise.size(); page + noise.size() <= bytes.size(); page += noise.size())
            bytes.replace(page, noise.size(), noise);
        Engine::WriteFileAtomically(file, bytes);
    };
    const auto made = [&](const char* schema) { return [&, schema] { const Database made(file, schema); }; };
    // Copied while the other program has it open, so that its last commits are in the log beside it.
    const auto madeInWriteAheadMode = [&] {
        // The connection stays open while the files are copied, for SQLite works the log into the
        // database and removes it when the last connection closes.
        const fs::path other = _folder.Path() / "other.sqlite";
        const Database held(other, R"(PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;
            CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine');)");
        fs::copy_file(other, file);
        fs::copy_file(other.string() + "-wal", file.string() + "-wal");
        ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(other.string() + suffix);
    };
    // Each file that is there beside the database, and what it holds.
    const auto files = [&] {
        std::map<std::string, std::string> found;
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            const fs::path path = file.string() + suffix;
            // The status of the entry itself, not of what a link leads to. Only a regular file is
            // read: a pipe would block and the zero device would never end.
            const fs::file_status status = fs::symlink_status(path);
            if (fs::is_regular_file(status)) {
                found[suffix] = Engine::ReadFile(path);
            } else if (fs::is_directory(status)) {
                found[suffix] = fs::is_empty(path) ? "an empty folder" : "a folder";
            } else if (fs::is_fifo(status)) {
                found[suffix] = "a pipe";
            } else if (fs::is_symlink(status)) {
                found[suffix] = "a link to " + fs::read_symlink(path).string();
            }
        }
        return found;
    };
    std::optional<Testing::FaultyDisk> disk;
    struct Case {
        const char* file;
        std::function<void()> make;
        // One failure for StartSync() and one for the new try that SaveAndSync() makes.
        std::size_t failedLogins = 2;
    };
    for (const auto& [what, make, failedLogins] : std::vector<Case>{
             {"noise", write(noise)},
             {"text", write("not a database\n")},
             {"a folder", [&] { fs::create_directory(file); }},
             {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
             {"the zero device", [&] { fs::create_symlink("/dev/zero", file); }},
             {"another program's database", made("CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine');")},
             {"another program's database in write-ahead mode", madeInWriteAheadMode},
             {"the game's table of saves without their text",
              made("CREATE TABLE user_data (account TEXT, key TEXT, PRIMARY KEY (account, key));")},
             {"the game's table of rewards without the reward",
              made("CREATE TABLE redeemed (account TEXT, title TEXT, PRIMARY KEY (account, title));")},
             {"damaged behind its header",
              [&] {
                  madeByTheGame();
                  damageBehindTheHeader();
              }},
             {"damaged behind its header in rollback-journal mode",
              [&] {
                  madeByTheGame();
                  const Database rollingBack(file, "PRAGMA journal_mode = DELETE;");
                  damageBehindTheHeader();
              }},
             {"one that may not be written",
              [&] {
                  madeByTheGame();
                  disk.emplace(file).Protect();
              },
              0},  // The account is there to be read; its first upload finds that the file may not be written.
         }) {
        SCOPED_TRACE(what);
        make();
        // Taken before the run and compared after it, so that a log, an index or a journal left
        // beside the file shows as well.
        const auto before = files();
        const Testing::ExpectedErrors told("The cloud file " + file.string() + " cannot be used");
        Boot();
        _errors.clear();
        // The session belongs to the run just booted, so the handler is added anew for each case.
        Session().FailedToLogIn.Add(&_listener, Errors());
        StartSync();
        Sync().SaveAndSync();
        Settle();
        EXPECT_THAT(_errors, SizeIs(failedLogins));
        EXPECT_TRUE(Sync().IsInitialized());
        EXPECT_THAT(told.Heard(), ElementsAre(HasSubstr("plays on offline")));
        _runtime.reset();
        disk.reset();
        if (failedLogins == 0) {  // The game's own file, which it reads, and so with an index and a log beside it
            EXPECT_TRUE(files().at("") == before.at("")) << "the file is changed";
        } else {
            EXPECT_TRUE(files() == before) << "the file is changed";
        }
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove_all(file.string() + suffix);
    }
}

TEST_F(DesktopServicesTest, ACloudFileOpenedWithNoDescriptorLeftEndsTheRunAndIsNotTakenForOneThatCannotBeUsed) {
    if (!Testing::CanUseUpDescriptors) GTEST_SKIP() << "The sanitizers need descriptors of their own to check a call";
    // Runs the child as a fresh start of the program, since a fork carries over only the calling
    // thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto file = _folder.Path() / "backend.sqlite";
    // The child uses up the descriptors, so this process keeps its own. Too many open files is a
    // condition of the process and says nothing about the file, hence the end of the run instead
    // of offline play.
    EXPECT_EXIT((Testing::UseUpDescriptors(), Database(file, "")), ExitedWithCode(EXIT_FAILURE),
                "The game cannot read .*backend.sqlite: Too many open files\\.");
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(DesktopServicesTest, AStandInsFileThatIsNoRegularFileIsLeftAsItIsAndNamedOnce) {
    namespace fs = std::filesystem;
    const fs::path services = _folder.Path() / "phone/services";
    // What the stand-ins do with their files in a run: each reads, writes, adds to or removes its own.
    const auto play = [&] {
        Desktop().social.Initialize([] {});
        Step();
        // Two rounds, so that a file refused once is tried again. Logging out removes the token
        // that logging in has stored.
        for (int round = 0; round < 2; ++round) {
            Desktop().analytics.Design("round", round);
            Desktop().notifications.Schedule({.title = "Come back", .fireTime = _now.AddDays(1)});
            Desktop().social.LogIn({"public_profile"}, [](const auto&) {});
            Step();
            Desktop().social.LogOut();
        }
        Desktop().store.Initialize({{"gems.pinch"}}, {.initialized = [](const auto&) {},
                                                      .initializeFailed = [](const auto&) {},
                                                      .purchased = [](const auto&) {},
                                                      .purchaseFailed = [](const auto&, auto) {}});
        Step();
        Desktop().store.Purchase("gems.pinch");
        Step();
        Desktop().notifications.CancelAll();
    };
    const std::string fullLog(512 * 1024, '\n');
    for (const char* name : {"device-id", "analytics.jsonl", "analytics.jsonl.old", "notifications.json",
                             "social-token.json", "store-ledger.json"}) {
        for (const auto& [kind, make, isLeft] : Testing::OtherKinds()) {
            SCOPED_TRACE(fmt::format("{} as {}", name, kind));
            _runtime.reset();
            fs::remove_all(_folder.Path() / "phone");
            fs::create_directories(services);
            // The log becomes the old one when it is full.
            if (name == std::string_view("analytics.jsonl.old"))
                Engine::WriteFileAtomically(services / "analytics.jsonl", fullLog);
            const fs::path path = services / name;
            make(path);
            std::vector<std::string> named;
            // Keeps just the messages that name this path, so that one is expected over both
            // rounds together.
            const Engine::Log::Listener listener([&](Engine::Log::Level, std::string_view message) {
                if (message.find(path.string()) != std::string_view::npos) named.emplace_back(message);
            });
            // Opening a pipe to read waits until someone writes; the time limit below catches such
            // a wait.
            const auto started = std::chrono::steady_clock::now();
            Boot();
            play();
            EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << "it waited";
            EXPECT_THAT(named, ElementsAre(HasSubstr("is left as it is")));
            EXPECT_TRUE(isLeft(path));
        }
    }
}

TEST_F(DesktopServicesTest, AFileThatAnotherProgramHoldsMakesAnswersLateButNoFrameSlow) {
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;
    StartSync();
    Database other(_folder.Path() / "backend.sqlite", "");
    // An open transaction on a second connection stands for another program that holds the file.
    std::optional<Database::Transaction> hold(other);

    std::optional<Result<UserData>> answer;
    Desktop().backend.GetUserData({}, [&](const Result<UserData>& result) { answer = result; });
    const auto start = Clock::now();
    // A second of game time has to pass in half a real one, so the wait for the lock must not be
    // on the thread that steps.
    RunFor(1);
    EXPECT_LT(Clock::now() - start, 500ms);
    EXPECT_FALSE(answer);

    hold.reset();
    for (int i = 0; i < 5000 && !answer; ++i) {
        Step();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(answer);
    EXPECT_TRUE(*answer);

    // Nor does the end of the game wait for the file.
    hold.emplace(other);
    // Leaves a request waiting for the lock when the run ends.
    Desktop().backend.GetUserData({}, {});
    Step();
    const auto end = Clock::now();
    Boot();
    EXPECT_LT(Clock::now() - end, 500ms);
}

TEST_F(DesktopServicesTest, TheEndOfTheGameWaitsForADiskThatHangsOnlyAMomentAndLosesNothingCommitted) {
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;
    const LeaderboardQuery query{.statistic = "late", .maxResults = 10};
    // In place before StartSync(), so that the backend's work on its file goes through it.
    std::optional<Testing::FaultyDisk> disk(std::in_place, _folder.Path() / "backend.sqlite");
    StartSync();
    const TextMap kept{{"kept", "yes"}};
    const auto version = Ask<std::uint32_t>([&](auto reply) { Desktop().backend.UpdateUserData(kept, reply); });

    disk->SlowWrites(60s);
    Desktop().backend.UpdateStatistic("hanging", 1, {});
    // Waits behind the first request, which hangs, and so has not begun when the run ends.
    Desktop().backend.UpdateStatistic(query.statistic, 1, {});
    // Makes sure that the quit below comes in the middle of a write and not before it.
    ASSERT_TRUE(disk->AwaitHeldWrite(5s));
    const auto end = Clock::now();
    Boot();
    EXPECT_LT(Clock::now() - end, 2s);

    // The thread left behind ends its request and closes the file. The next run would wait for it only for moments of
    // its own, which the steps here make much shorter than they are, so the test waits for it first, however busy the
    // machine.
    disk.reset();
    {
        const auto until = Clock::now() + 60s;
        // The callback is asked again while the file is busy and lets the wait go on for up to a
        // minute; the transaction below begins once the old thread has let go.
        Database file(_folder.Path() / "backend.sqlite", "", [&](int) { return Clock::now() < until; });
        const Database::Transaction whenItIsDone(file);
    }
    Sync().Init();
    Await([] { return Session().IsLoggedIn(); });
    ASSERT_TRUE(Session().IsLoggedIn());
    EXPECT_THAT(Fetch(*version - 1)->entries, IsSupersetOf(kept));
    const auto late =
        Ask<std::vector<LeaderboardRow>>([&](auto reply) { Desktop().backend.GetLeaderboard(query, 0, reply); });
    EXPECT_THAT(*late, IsEmpty()) << "a request that had not begun is not made";
}

/// Made before anything else in the program, and so destroyed after everything else: the end of the program then
/// waits here for a write that a thread left behind is still making.
struct LastToGo {
    ~LastToGo() {
        // Set just in the child that quits during a write; other ends of the program do not wait.
        if (!awaitsWrite) return;
        Testing::FaultyDisk::AwaitNoHeldWrite(std::chrono::seconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // For the request to end after it.
    }
    bool awaitsWrite = false;
};
// 101 is the lowest number open to programs, as GCC and Clang keep those up to 100 for themselves,
// and destruction runs in reverse.
__attribute__((init_priority(101))) LastToGo lastToGo;

// The sanitizers tell whether the thread that is left behind touches what the end of the program destroys.
TEST_F(DesktopServicesTest, AThreadLeftBehindByAQuitUsesOnlyWhatItOwnsToTheEndOfTheProgram) {
    using namespace std::chrono_literals;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto quitDuringAWriteThatStallsAndThenFails = [&] {
        auto& disk = *new Testing::FaultyDisk(_folder.Path() / "backend.sqlite");  // Lives on through the end.
        StartSync();
        // A second longer than the worker's leeway, so the end of the run gives up waiting and the
        // thread is really left behind.
        disk.SlowWrites(Worker::Leeway + 1s);
        Desktop().backend.UpdateStatistic("stalled", 1, {});
        // Any code but 0 fails the expectation, so a write that never came is not taken for a
        // pass.
        if (!disk.AwaitHeldWrite(5s)) std::exit(2);
        // Filled only while the write is held, so it fails when it is let go.
        disk.Fill(true);
        _runtime.reset();
        lastToGo.awaitsWrite = true;
        std::exit(0);
    };
    EXPECT_EXIT(quitDuringAWriteThatStallsAndThenFails(), ExitedWithCode(0), "");
}

TEST_F(DesktopServicesTest, DownloadsSpeakHttpAndNothingElse) {
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at 0, so the system picks a free one, and getsockname() tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), size) | listen(server, 1), 0);
    getsockname(server, reinterpret_cast<sockaddr*>(&address), &size);
    // Keeps a proxy set in the environment from taking the requests to this machine.
    setenv("no_proxy", "127.0.0.1", 1);

    const std::string file = "file://" + (Engine::Application::DataFolder() / "services/device-id").string();
    const auto get = [&](const std::string& url) {
        return Ask<Bytes>([&](auto reply) { Desktop().downloads.Get(url, reply); });
    };
    const auto served = [&](const std::string& head) {
        const std::jthread serving([&] {
            const int client = accept(server, nullptr, nullptr);
            std::array<char, 4096> request;
            // Read before answering, for closing a socket with unread input can reset the
            // connection and lose the answer.
            recv(client, request.data(), request.size(), 0);
            const std::string answer = "HTTP/1.0 " + head + "\r\n\r\nhi";
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(client);
        });
        return get(fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port)));
    };
    EXPECT_THAT(*served("200 OK"), ElementsAre('h', 'i'));
    EXPECT_FALSE(served("404 Not Found"));
    // A redirect may not lead from HTTP to a local file either.
    EXPECT_FALSE(served("302 Found\r\nLocation: " + file));
    EXPECT_FALSE(get(file));
    close(server);
}

TEST_F(DesktopServicesTest, OnlyAddressesAreOpened) {
    for (const char* link : {"https://example.com/", "/bin/sh", "--help", "file:///etc/passwd"})
        Desktop().links.Open(link);
    // The first link is still the last opened, so none of the three after it went through.
    EXPECT_EQ(Desktop().links.LastOpened(), "https://example.com/");
}

TEST_F(DesktopServicesTest, TheEventLogStaysWithinItsSize) {
    EventLog log(_folder.Path() / "log/events", 100);
    for (int i = 0; i < 100; ++i) log.Append({{"number", i}});
    // A line such as {"number":99} takes 14 bytes with its end, so at most seven of that length
    // fit, and the newest has to be among them.
    EXPECT_THAT(Engine::ReadFile(_folder.Path() / "log/events"), AllOf(SizeIs(Le(100)), EndsWith("{\"number\":99}\n")));
}

TEST_F(DesktopServicesTest, PricesAreInThePlayersCurrencyWhereThereIsOne) {
    // Euros are listed for Germany. "en" names no country and gets plain dollars; pounds are not
    // listed, so Britain gets dollars too, marked as US.
    for (const auto& [locale, price] : {std::pair{"de-DE", "1,50\u00a0€"}, {"en", "$2.00"}, {"en-GB", "US$2.00"}}) {
        LocalStore store(Desktop().world, _folder.Path() / "ledger", {{"gems", {"Gems", {{"USD", 2}, {"EUR", 1.5}}}}},
                         locale);
        std::vector<Product> products;
        // An unknown product is still answered for, as one that cannot be bought.
        store.Initialize({{"gems"}, {"unlisted"}}, {.initialized = [&](const auto& list) { products = list; }});
        Step();
        EXPECT_THAT(products, ElementsAre(Field(&Product::localizedPriceString, price),
                                          Field(&Product::availableToPurchase, false)));
    }
}

}  // namespace
}  // namespace Platform
