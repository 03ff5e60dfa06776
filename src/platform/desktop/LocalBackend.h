#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>

#include "platform/Backend.h"
#include "platform/desktop/Database.h"
#include "platform/desktop/LocalWorld.h"
#include "platform/desktop/Worker.h"

namespace Platform {

/// What the operators of a backend would publish.
struct TitleContent {
    std::string titleId;
    std::string contentHost;
    TextMap titleData;
    std::vector<NewsItem> news;
    std::string rewardsJson = "[]";  ///< The cross-title rewards that every player may redeem once.
};

/// The backend as an SQLite file. Several data folders that share one file act as several devices.
/// Accounts that are linked to the social network are all friends of each other.
/// The file is only touched on a thread of its own, so that a slow disk or another program that holds the file makes
/// answers late but never a frame slow, nor the end of the game long. A file that is no regular file or no database,
/// another program's database, one whose tables lack a column that the game uses, a damaged file or one that may not
/// be written is left alone, and every request fails. Until the file is known to be the game's it is only read.
class LocalBackend final : public IBackend {
public:
    LocalBackend(LocalWorld& world, std::filesystem::path file, TitleContent content);
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;
    /// Drops the requests that have not begun, and closes the file on the worker's thread once the one under way has
    /// ended, but waits for that no longer than the worker's leeway. What the file has committed is in its write-ahead
    /// log by then, so leaving before the close loses none of it.
    ~LocalBackend();

    TitleContent& Content() { return _content; }

    /// For a game that is killed rather than quit: the request under way commits nothing from now on, as the
    /// process's death would have it. One whose commit has begun is let end first, as if the death came just after.
    void Kill();
    /// From now on a redemption counts only once the game says that a save written after it has handled the answer
    /// holds what it credited; before, as soon as the game has handled the answer. The game tells with `SaveWritten`.
    void AwaitSaves() { _awaitsSaves = true; }
    void SaveWritten();

    /// Hands the answers whose work is done to the mailbox.
    void Poll() { _worker.Poll(); }
    /// For a clock that runs ahead of real time, called once a frame of `frameSeconds`: waits until the file has been
    /// dealt with for every request so far, unless another program holds it or the disk hangs. A wait
    /// for the file then counts this clock's time.
    void CatchUp(float frameSeconds);

    bool IsLoggedIn() const override { return !_session.empty(); }
    std::string TitleId() const override { return _content.titleId; }

    void LogInWithDevice(const DeviceIdentity& device, const LoginOptions& options, Reply<LoginResult> reply) override;
    void LogInWithFacebook(const std::string& accessToken, const LoginOptions& options,
                           Reply<LoginResult> reply) override;
    void LinkFacebookAccount(const std::string& accessToken, Reply<Done> reply) override;
    void UnlinkDevice(const std::string& deviceId, Reply<Done> reply) override;
    void AddGenericId(const std::string& serviceName, const std::string& userId, Reply<Done> reply) override;

    void GetUserData(std::optional<std::uint32_t> knownVersion, Reply<UserData> reply) override;
    void UpdateUserData(const TextMap& entries, Reply<std::uint32_t> reply) override;
    void ExecuteCloudScript(const std::string& function, const std::string& parameterJson, bool generateEvent,
                            Reply<ScriptResult> reply) override;

    void GetTitleData(const std::vector<std::string>& keys, Reply<TextMap> reply) override;
    void GetTitleNews(int maxEntries, Reply<std::vector<NewsItem>> reply) override;
    void GetTime(Reply<UtcTime> reply) override;
    void GetContentUrl(const std::string& key, Reply<std::string> reply) override;

    void GetAccountInfo(const std::string& playerId, Reply<AccountInfo> reply) override;
    void GetFriends(Reply<std::vector<AccountInfo>> reply) override;

    void UpdateStatistic(const std::string& statistic, int value, Reply<Done> reply) override;
    void GetLeaderboard(const LeaderboardQuery& query, int startPosition,
                        Reply<std::vector<LeaderboardRow>> reply) override;
    void GetLeaderboardAroundPlayer(const LeaderboardQuery& query, Reply<std::vector<LeaderboardRow>> reply) override;

private:
    using Player = const std::string&;

    /// A stepped run waits this long for the file, however slow the machine, so that its answers come on the same
    /// frames each time; only a disk that hangs is given up on.
    static constexpr Worker::Clock::duration Patience = std::chrono::seconds(30);

    /// The file and what the worker's thread needs with it. Every job holds it, so that one that a hanging disk keeps
    /// past the end of the game still has it.
    struct Disk {
        /// How long to wait for another copy of the game, which may share the file.
        static constexpr double HeldFileSeconds = 2;

        explicit Disk(std::filesystem::path file) : file(std::move(file)) {}

        /// Runs `work` in one transaction.
        template <class T>
        Result<T> Perform(bool online, const std::function<Result<T>(Database&)>& work, std::stop_token stop);
        std::optional<Error> Open(std::stop_token stop);
        /// Touches the file no more, for the reason given.
        Error Refuse(std::string reason);
        double WaitingClock() const;

        const std::filesystem::path file;
        /// Held while a transaction commits, so that a kill comes before a commit or after it.
        std::mutex committing;
        bool isKilled = false;  // Under `committing`.
        // Written by the game's thread only.
        std::atomic<bool> isStepped = false;
        std::atomic<double> steppedSeconds = 0;
        // The worker's own. The file is opened by the first request, so that a bad file is that request's error.
        std::optional<Database> database;
        // Why the file cannot be used: it is no database or another program's, is damaged, or may not be written.
        // A full or failing disk is tried again.
        std::optional<Error> unusable;
    };

    /// Runs `work` on the worker's thread, in one transaction, and answers with what it returns on a later frame.
    /// `work` runs away from the game, so it must use nothing but the file and what it holds itself.
    template <class T>
    void Answer(std::string_view operation, Reply<T> reply, std::function<Result<T>(Database&)> work);
    /// The same for a request made in the session that is open now; without one it is refused.
    template <class T>
    void AnswerPlayer(std::string_view operation, Reply<T> reply, std::function<Result<T>(Database&, Player)> work);

    // These run on the worker's thread.
    static Result<LoginResult> LogIn(Database& database, std::string_view kind, const std::string& id,
                                     const std::string& name, const LoginOptions& options, const std::string& titleId,
                                     std::uint32_t seed);
    static std::optional<std::string> AccountOf(Database& database, std::string_view kind, const std::string& id);
    static std::string NewPlayerId(Database& database, std::uint32_t seed);
    static std::optional<FacebookInfo> FacebookOf(Database& database, Player player);
    static UserData ReadUserData(Database& database, Player player);
    static std::vector<LeaderboardRow> Ranking(Database& database, Player player, const LeaderboardQuery& query);

    // These run on the game's.
    std::optional<FacebookInfo> Verify(const std::string& accessToken) const;
    Reply<ScriptResult> Confirming(const std::string& function, Reply<ScriptResult> reply);
    void Complain(const Error& failure);

    LocalWorld& _world;
    TitleContent _content;
    const std::string _run;  // Tells this run's redemptions from those of runs that ended before handling their answer.
    std::string _session;    // The id of the player who is logged in.
    bool _hasComplained = false;
    bool _awaitsSaves = false;
    /// The redemptions whose answers the game has handled, for the save that holds them. Dropped when the game ends,
    /// so that the next start offers them again, or finishes those that the save holds.
    std::vector<std::function<void()>> _unsaved;

    std::shared_ptr<Disk> _disk;
    Worker _worker{_world.mailbox};
};

}  // namespace Platform
