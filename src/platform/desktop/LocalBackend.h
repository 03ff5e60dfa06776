#pragma once

#include <filesystem>
#include <optional>

#include "platform/Backend.h"
#include "platform/desktop/Database.h"
#include "platform/desktop/LocalWorld.h"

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
class LocalBackend final : public IBackend {
public:
    LocalBackend(LocalWorld& world, std::filesystem::path file, TitleContent content);

    TitleContent& Content() { return _content; }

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

    /// Runs `work` on the next frame, in one transaction, and answers with what it returns.
    template <class T>
    void Answer(std::string_view operation, Reply<T> reply, std::function<Result<T>()> work);
    /// The same for a request made in the session that is open now; without one it is refused.
    template <class T>
    void AnswerPlayer(std::string_view operation, Reply<T> reply, std::function<Result<T>(Player)> work);
    template <class T>
    Result<T> Perform(const std::function<Result<T>()>& work);

    Result<LoginResult> LogIn(std::string_view kind, const std::string& id, const std::string& name,
                              const LoginOptions& options);
    std::optional<std::string> AccountOf(std::string_view kind, const std::string& id);
    std::optional<FacebookInfo> FacebookOf(Player player);
    std::optional<FacebookInfo> Verify(const std::string& accessToken) const;
    UserData ReadUserData(Player player);
    std::vector<LeaderboardRow> Ranking(Player player, const LeaderboardQuery& query);

    LocalWorld& _world;
    std::filesystem::path _file;
    TitleContent _content;
    std::optional<Database> _database;  // Opened by the first request, so that a bad file is that request's error.
    std::string _session;               // The id of the player who is logged in.
};

}  // namespace Platform
