#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "online/Callbacks.h"
#include "online/JsonValue.h"
#include "online/leaderboards/Leaderboards.h"
#include "online/leaderboards/Profiles.h"
#include "platform/Backend.h"

namespace Quillbyte {

class PlayFabData;

/// When and by what a save was written. Every upload carries it as its "Metadata" entry.
struct SaveStamp {
    std::string timestamp;
    std::string appVersion;
    std::string dataModelVersion;

    static SaveStamp Of(const PlayFabData& source);
};

/// The session with the backend: logs in with the device or the social account, and makes the game's requests.
class PlayFabManager : public SingletonBehaviour<PlayFabManager> {
public:
    bool logInOnStart = true;
    std::string cacheDirectory = "Playfab";

    /// Whether the account is new, and its data if the login brought any.
    Event<bool, std::optional<Platform::UserData>> LoggedIn;
    Event<std::string> FailedToLogIn;
    /// Whether it was the first check-in, and the days since that one.
    Event<bool, int> CheckedIn;
    Event<std::string> FailedToCheckIn;
    Event<Platform::AccountInfo> FetchedAccountInfo;
    Event<Platform::UserData> FetchedUserData;
    Event<std::uint32_t> UpdatedUserData;

    bool IsLoggedIn() const;
    const std::string& SessionTicket() const { return _sessionTicket; }
    const std::string& PlayFabId() const { return _playFabId; }
    /// Empty unless the session goes through the social account.
    const std::string& FacebookId() const { return _facebookId; }

    /// Ends with `LoggedIn` or `FailedToLogIn`.
    void LogIn(bool getUserData = true);
    void CheckIn(ResultCallback<bool> result = {}, ErrorCallback error = {});

    void FetchTime(ResultCallback<DateTime> result, ErrorCallback error = {});
    /// No keys means all of them.
    void FetchTitleData(const std::vector<std::string>& keys, ResultCallback<Platform::TextMap> result,
                        ErrorCallback error = {});
    void FetchNews(int maxEntries, ResultCallback<std::vector<Platform::NewsItem>> result, ErrorCallback error = {});
    void FetchContentURL(const std::string& key, ResultCallback<std::string> result, ErrorCallback error = {});
    /// The picture is null when only the download failed.
    void FetchImageContent(const std::string& key, ResultCallback<Picture> result, ErrorCallback error = {});
    void FetchAccountInfo(const std::string& playFabId, ResultCallback<Platform::AccountInfo> result,
                          ErrorCallback error = {});
    void FetchFriendsList(ResultCallback<std::vector<Platform::AccountInfo>> result, ErrorCallback error = {});
    void AddGenericID(const std::string& serviceName, const std::string& userId);
    /// Runs a cloud script with the app's version and `parameters`, which is a JSON object. Whatever goes wrong, an
    /// answer that is no JSON object included, `error` gets "[name] message".
    void RunScript(const std::string& function, nlohmann::json parameters, ResultCallback<JsonValue> result,
                   ErrorCallback error);

    /// Provides the data, version and stamp where a call gives none.
    void SetDataSource(std::shared_ptr<const PlayFabData> source) { _dataSource = std::move(source); }
    bool IsUpdatingUserData() const { return _isUpdatingUserData; }

    /// Answers no entries while the data is still at `dataVersion`; 0 asks for all of it.
    void FetchUserData(std::uint32_t dataVersion, ResultCallback<Platform::UserData> result, ErrorCallback error = {});
    void FetchUserData(ResultCallback<Platform::UserData> result, ErrorCallback error = {});
    /// One update is in flight at a time. Of those asked for meanwhile only the newest is sent, or ever answered.
    void UpdateUserData(Platform::TextMap userData, const SaveStamp& stamp, ResultCallback<std::uint32_t> result,
                        ErrorCallback error = {});
    void UpdateUserData(Platform::TextMap userData, ResultCallback<std::uint32_t> result, ErrorCallback error = {});
    void UpdateUserData(const PlayFabData& source, ResultCallback<std::uint32_t> result, ErrorCallback error = {});
    void UpdateUserData(ResultCallback<std::uint32_t> result, ErrorCallback error = {});

    Quillbyte::Leaderboards& Leaderboards() { return _leaderboards; }
    Quillbyte::Profiles& Profiles() { return _profiles; }

    /// The reply that logs a request's outcome and passes it on. `failure` is a pattern of the error's name and
    /// message.
    template <class T>
    Platform::Reply<T> Relay(std::string success, std::string failure, ResultCallback<T> result, ErrorCallback error) {
        return Bind(this, [=, this](const Platform::Result<T>& answer) {
            if (!answer) return Report(failure, answer.Failure(), error);
            if (!success.empty()) Print(success);
            Notify(result, *answer);
        });
    }

protected:
    void SingleAwake() override;
    void Start() override;

private:
    /// One login sequence. It refreshes the token and links at most once each, or it could go round for ever.
    struct Attempt {
        bool getUserData = true;
        bool hasRefreshed = false;
        bool hasLinked = false;
    };

    struct UpdateUserDataOperation {
        Platform::TextMap userData;
        ResultCallback<std::uint32_t> resultCallback;
        ErrorCallback errorCallback;
        std::string playFabId;
    };

    void LogInWithDeviceId(Attempt attempt);
    void LogInWithFacebookAccount(Attempt attempt);
    void LinkOrLogInWithFacebookAccount(Attempt attempt);
    void OnLogInWithDeviceId(const Platform::LoginResult& login, Attempt attempt);
    void OnLogInWithFacebookAccountFailed(const Platform::Error& error, Attempt attempt);
    void OnFacebookAccessTokenRefreshed(Attempt attempt);
    void OnLinkFacebookAccount(const std::string& facebookId);
    void OnLinkFacebookAccountFailed(const Platform::Error& error, Attempt attempt);
    void OpenSession(const Platform::LoginResult& login, const std::string& facebookId);
    void OnLoggedIn(bool isNewAccount, const std::optional<Platform::UserData>& userData);

    void OnFacebookInitialize();
    void OnFacebookLogIn();
    void OnFacebookLogOut();

    void Send(const UpdateUserDataOperation& operation);
    void UpdateQueuedUserDataIfExists();
    void Report(const std::string& pattern, const Platform::Error& failure, const ErrorCallback& error) const;

    std::string _sessionTicket;
    std::string _playFabId;
    std::string _facebookId;
    std::shared_ptr<const PlayFabData> _dataSource;
    bool _isUpdatingUserData = false;
    std::optional<UpdateUserDataOperation> _queuedUpdateUserDataOperation;
    Quillbyte::Leaderboards _leaderboards{*this};
    Quillbyte::Profiles _profiles{*this};

    REFLECT(PlayFabManager, SingletonBehaviourBase, logInOnStart, cacheDirectory);
};

}  // namespace Quillbyte
