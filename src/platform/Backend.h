#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Reply.h"

namespace Platform {

/// The error codes that callers tell apart.
namespace BackendError {
inline constexpr int AccountNotFound = 1001;
inline constexpr int AccountAlreadyLinked = 1011;
inline constexpr int LinkedAccountAlreadyClaimed = 1012;
inline constexpr int InvalidFacebookToken = 1013;
}  // namespace BackendError

using TextMap = std::map<std::string, std::string>;

/// A player's stored entries. The version goes up with every change.
struct UserData {
    TextMap entries;
    std::uint32_t version = 0;
};

struct LoginOptions {
    std::string titleId;
    bool createAccount = false;
    bool getUserData = false;
};

struct LoginResult {
    std::string sessionTicket;
    std::string playerId;
    bool newlyCreated = false;
    std::optional<UserData> userData;
};

struct DeviceIdentity {
    std::string id;
    std::string operatingSystem;
    std::string model;
};

struct ScriptError {
    std::string error;
    std::string message;
};

/// What a cloud script returned, as JSON text, or why it failed.
struct ScriptResult {
    std::string json;
    std::optional<ScriptError> error;
};

struct NewsItem {
    std::string id;
    UtcTime timestamp;
    std::string body;
};

struct FacebookInfo {
    std::string id;
    std::string fullName;
};

/// An account, the player's own or a friend's.
struct AccountInfo {
    std::string playerId;
    std::optional<FacebookInfo> facebook;
};

struct LeaderboardQuery {
    std::string statistic;
    bool friendsOnly = false;
    int maxResults = 0;
};

struct LeaderboardRow {
    std::string playerId;
    int position = 0;  ///< 0 is the top row.
    int value = 0;
};

/// The game's backend: accounts, cloud saves, title content, scripts, statistics and the server's clock.
/// Everything but the two logins needs a session.
class IBackend {
public:
    virtual ~IBackend() = default;

    virtual bool IsLoggedIn() const = 0;
    virtual std::string TitleId() const = 0;

    virtual void LogInWithDevice(const DeviceIdentity& device, const LoginOptions& options,
                                 Reply<LoginResult> reply) = 0;
    virtual void LogInWithFacebook(const std::string& accessToken, const LoginOptions& options,
                                   Reply<LoginResult> reply) = 0;
    virtual void LinkFacebookAccount(const std::string& accessToken, Reply<Done> reply) = 0;
    virtual void UnlinkDevice(const std::string& deviceId, Reply<Done> reply) = 0;
    virtual void AddGenericId(const std::string& serviceName, const std::string& userId, Reply<Done> reply) = 0;

    /// Answers no entries while the data is still at `knownVersion`.
    virtual void GetUserData(std::optional<std::uint32_t> knownVersion, Reply<UserData> reply) = 0;
    /// Writes all of the entries or none, and answers the new version.
    virtual void UpdateUserData(const TextMap& entries, Reply<std::uint32_t> reply) = 0;
    virtual void ExecuteCloudScript(const std::string& function, const std::string& parameterJson, bool generateEvent,
                                    Reply<ScriptResult> reply) = 0;

    /// No keys means all of them.
    virtual void GetTitleData(const std::vector<std::string>& keys, Reply<TextMap> reply) = 0;
    virtual void GetTitleNews(int maxEntries, Reply<std::vector<NewsItem>> reply) = 0;
    virtual void GetTime(Reply<UtcTime> reply) = 0;
    virtual void GetContentUrl(const std::string& key, Reply<std::string> reply) = 0;

    virtual void GetAccountInfo(const std::string& playerId, Reply<AccountInfo> reply) = 0;
    virtual void GetFriends(Reply<std::vector<AccountInfo>> reply) = 0;

    virtual void UpdateStatistic(const std::string& statistic, int value, Reply<Done> reply) = 0;
    virtual void GetLeaderboard(const LeaderboardQuery& query, int startPosition,
                                Reply<std::vector<LeaderboardRow>> reply) = 0;
    virtual void GetLeaderboardAroundPlayer(const LeaderboardQuery& query,
                                            Reply<std::vector<LeaderboardRow>> reply) = 0;
};

}  // namespace Platform
