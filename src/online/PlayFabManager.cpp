/*
 * Logs the player in to PlayFab, by Facebook account or by device, and sends the game's requests
 * there. The login is a chain of callbacks that hand on an Attempt, whose flags keep the fallbacks
 * between device, link and Facebook from going round for ever. An accepted login opens a session
 * at once, but LoggedIn is raised only when the chain ends in OnLoggedIn. Requests answer through
 * the caller's callbacks, and some raise an event as well. User data is written one update at a
 * time, with a single place for the next one.
 */
#include "online/PlayFabManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "framework/NetworkManager.h"
#include "online/OnlineSignals.h"
#include "online/social/FacebookManager.h"
#include "persistence/PlayFabData.h"
#include "platform/Device.h"

namespace Quillbyte {

using namespace Platform;

REGISTER_COMPONENT(PlayFabManager);

namespace {

// The entry of the user data that holds the save stamp.
constexpr const char* MetadataKey = "Metadata";

IBackend& Backend() {
    return Runtime::Use<IBackend>();
}

ISocialNetwork& Social() {
    return Runtime::Use<ISocialNetwork>();
}

const DeviceIdentity& Identity() {
    return Runtime::Use<Device>().identity;
}

}  // namespace

SaveStamp SaveStamp::Of(const PlayFabData& source) {
    return {source.GetSaveDataTimestampString(), source.GetApplicationVersion(), source.GetDataModelVersion()};
}

void PlayFabManager::SingleAwake() {
    FacebookManager::Instance()->LoggedInWithReadPermissions.Add(this, &PlayFabManager::OnFacebookLogIn);
    FacebookManager::Instance()->LoggedOut.Add(this, &PlayFabManager::OnFacebookLogOut);
}

void PlayFabManager::Start() {
    if (logInOnStart && !IsLoggedIn()) LogIn();
}

bool PlayFabManager::IsLoggedIn() const {
    return Backend().IsLoggedIn();
}

// Logging in

void PlayFabManager::LogIn(bool getUserData) {
    // Which login fits depends on Facebook, so nothing is sent until it is initialized.
    // OnFacebookInitialize then calls LogIn again.
    if (!Social().IsInitialized()) {
        // Subscribed before Init, so that an answer given during that call is not missed.
        FacebookManager::Instance()->Initialized.Add(this, &PlayFabManager::OnFacebookInitialize);
        if (!FacebookManager::Instance()->initOnAwake) FacebookManager::Instance()->Init();
    } else if (Social().CurrentToken()) {
        LogInWithFacebookAccount({getUserData});
    } else {
        LogInWithDeviceId({getUserData});
    }
}

void PlayFabManager::LogInWithDeviceId(Attempt attempt) {
    // This request uses the caller's choice, but the attempt goes on with true. After
    // LogIn(false), a fallback to another login therefore does ask for user data. The exchange has
    // to come before the lambda, which copies the attempt.
    const LoginOptions options{Backend().TitleId(), true, std::exchange(attempt.getUserData, true)};
    Backend().LogInWithDevice(Identity(), options, Bind(this, [=, this](const Result<LoginResult>& login) {
                                  if (login) return OnLogInWithDeviceId(*login, attempt);
                                  Print("Failed to log in with Device Id: {}", login.Failure().message);
                                  FailedToLogIn(login.Failure().message);
                              }));
}

void PlayFabManager::OnLogInWithDeviceId(const LoginResult& login, Attempt attempt) {
    Print("Logged in with Device Id. PlayFab ID: {}", login.playerId);
    // The Facebook id stays empty until a link succeeds or a Facebook login replaces this session.
    OpenSession(login, "");
    if (login.newlyCreated) Print("New account created. No user data.");
    // Without a Facebook session the login ends here. With one, OnLoggedIn waits for the link, so
    // listeners to LoggedIn do not hear of an account that may be swapped a moment later. An
    // account is reported as new only if user data came with the login.
    if (!Social().CurrentToken()) return OnLoggedIn(login.newlyCreated && login.userData, login.userData);

    Print("Facebook session found. Attempting to link Facebook account with current PlayFab account.");
    LinkOrLogInWithFacebookAccount(attempt);
}

void PlayFabManager::LogInWithFacebookAccount(Attempt attempt) {
    const auto token = Social().CurrentToken();
    if (!token) return LogInWithDeviceId(attempt);  // The player logged out meanwhile.

    const LoginOptions options{Backend().TitleId(), false, std::exchange(attempt.getUserData, true)};
    Backend().LogInWithFacebook(token->text, options, Bind(this, [=, this](const Result<LoginResult>& login) {
                                    if (!login) return OnLogInWithFacebookAccountFailed(login.Failure(), attempt);
                                    Print("Logged in with Facebook account. PlayFab ID: {}", login->playerId);
                                    // Uses the id of the token that was sent, not of whichever is
                                    // current when the answer arrives.
                                    OpenSession(*login, token->userId);
                                    OnLoggedIn(login->newlyCreated && login->userData, login->userData);
                                }));
}

void PlayFabManager::OnLogInWithFacebookAccountFailed(const Error& error, Attempt attempt) {
    // The exchange runs only for an invalid token, and lets one refresh through. A second invalid
    // token in the same attempt finds the flag set and falls through to the device login.
    if (error.code == BackendError::InvalidFacebookToken && !std::exchange(attempt.hasRefreshed, true)) {
        Print("Log in with Facebook account failed. Invalid Facebook Token. Refreshing access token.");
        return Social().RefreshToken(Bind(this, [=, this] { OnFacebookAccessTokenRefreshed(attempt); }));
    }
    if (error.code == BackendError::AccountNotFound) {
        Print(
            "Log in with Facebook account failed. No account tied to this Facebook account. "
            "Logging in with Device Id instead.");
    } else {
        Print("Log in with Facebook account failed. Logging in with Device Id instead. Error: {}", error.message);
    }
    // The device login finds the Facebook token if it is still there and tries to link it, unless
    // this attempt has done so before.
    LogInWithDeviceId(attempt);
}

void PlayFabManager::OnFacebookAccessTokenRefreshed(Attempt attempt) {
    // A refresh can end without a usable token, so both its presence and its expiry are checked
    // before Facebook is tried again.
    if (const auto token = Social().CurrentToken(); token && token->expires > Clock::UtcNow()) {
        Print("Refreshed access token: {}", token->expires.ToString());
        return LogInWithFacebookAccount(attempt);
    }
    Print("Failed to refresh access token. Logging in with Device Id instead.");
    LogInWithDeviceId(attempt);
}

void PlayFabManager::LinkOrLogInWithFacebookAccount(Attempt attempt) {
    // Ends the circle in which the device login succeeds, the link is refused because the Facebook
    // account belongs elsewhere, the Facebook login fails and the device login runs again. The
    // second arrival here reports failure.
    if (std::exchange(attempt.hasLinked, true)) {
        return FailedToLogIn("The Facebook account can neither be linked nor logged in to");
    }
    Print("Linking with Facebook account.");
    // Callers must have checked that there is a token, as value() throws without one. The copy
    // keeps the user id for the callback.
    const AccessToken token = Social().CurrentToken().value();
    Backend().LinkFacebookAccount(token.text, Bind(this, [=, this](const Result<Done>& link) {
                                      link ? OnLinkFacebookAccount(token.userId)
                                           : OnLinkFacebookAccountFailed(link.Failure(), attempt);
                                  }));
}

void PlayFabManager::OnLinkFacebookAccount(const std::string& facebookId) {
    Print("Linked with Facebook account. Unlinking Device from account.");
    // The login does not wait for this. If unlinking fails, that is logged and the player stays
    // logged in.
    Backend().UnlinkDevice(Identity().id, Relay<Done>("Unlinked Device Id from account",
                                                      "Failed to unlink Device Id from account: {1}", {}, {}));
    // OpenSession stored an empty id after a device login. The ticket and player id stay as they
    // are, because linking does not change the account.
    _facebookId = facebookId;
    // No user data is passed on here, so listeners to LoggedIn must cope with an empty optional.
    OnLoggedIn(false, std::nullopt);
}

void PlayFabManager::OnLinkFacebookAccountFailed(const Error& error, Attempt attempt) {
    // Both of these codes mean that the two accounts cannot be joined, so the player moves to the
    // account that Facebook leads to. Any other error ends the attempt.
    if (error.code == BackendError::AccountAlreadyLinked) {
        Print("This account is already tied to another Facebook account. Logging in using Facebook account instead.");
    } else if (error.code == BackendError::LinkedAccountAlreadyClaimed) {
        Print(
            "The specified Facebook account is already tied to another account. "
            "Logging in using Facebook account instead.");
    } else {
        Print("Failed to link with Facebook account: {}", error.message);
        return FailedToLogIn(error.message);
    }
    LogInWithFacebookAccount(attempt);
}

void PlayFabManager::OpenSession(const LoginResult& login, const std::string& facebookId) {
    _sessionTicket = login.sessionTicket;
    _playFabId = login.playerId;
    _facebookId = facebookId;
    // Published after the fields are set, so that listeners find the new session. A device login
    // followed by a Facebook login publishes this twice, while LoggedIn comes once.
    Publish(DidLogInPlayFab{_playFabId});
}

void PlayFabManager::OnLoggedIn(bool isNewAccount, const std::optional<UserData>& userData) {
    // Needs the open session, so scores that failed earlier are sent again only now.
    _leaderboards.ResubmitFailedScores();
    LoggedIn(isNewAccount, userData);
    CheckIn();
}

void PlayFabManager::OnFacebookInitialize() {
    // Another login may have succeeded while Facebook was starting.
    if (!IsLoggedIn()) LogIn();
}

void PlayFabManager::OnFacebookLogIn() {
    if (!Social().CurrentToken()) return;
    Print("Logged into Facebook.");
    // After an offline start there is no account to link to yet.
    IsLoggedIn() ? LinkOrLogInWithFacebookAccount({}) : LogIn();
}

void PlayFabManager::OnFacebookLogOut() {
    if (Social().CurrentToken()) return;
    _facebookId.clear();
    // The player goes on with the device's account, whose login replaces the current session.
    LogInWithDeviceId({});
}

void PlayFabManager::CheckIn(ResultCallback<bool> result, ErrorCallback error) {
    // Both endings tell the caller first and raise the event afterwards.
    const auto fail = [=, this](const std::string& message) {
        Print(message);
        Notify(error, message);
        FailedToCheckIn(message);
    };
    const auto succeed = [=, this](const JsonValue& answer) {
        const auto isFirstTime = answer["isFirstTime"].Bool();
        // An answer without a true or false here counts as a failure, whereas a missing number of
        // days below just becomes 0.
        if (!isFirstTime) return fail("Failed to determine if first time check in or not");
        const int days = answer["daysSinceFirstCheckIn"].Int().value_or(0);
        Print("Checked in player: {} first time: {} days since first: {}", _playFabId, ToText(*isFirstTime), days);
        Notify(result, *isFirstTime);
        CheckedIn(*isFirstTime, days);
    };
    RunScript("CheckIn", nlohmann::json::object(), succeed,
              [fail](const std::string& reason) { fail("Failed to check in: " + reason); });
}

// Requests

void PlayFabManager::Report(const std::string& pattern, const Error& failure, const ErrorCallback& error) const {
    // In the patterns, {0} is the error's name and {1} its message. The log can show both, but the
    // caller gets the message alone.
    Print(Format(pattern, failure.name, failure.message));
    Notify(error, failure.message);
}

void PlayFabManager::RunScript(const std::string& function, nlohmann::json parameters, ResultCallback<JsonValue> result,
                               ErrorCallback error) {
    // Each script learns the app's version this way, and a "version" given by the caller is
    // overwritten. The parameters must be a JSON object, since a list or a plain value would throw
    // here.
    parameters["version"] = Application::Version();
    Backend().ExecuteCloudScript(function, parameters.dump(), true, Bind(this, [=](const Result<ScriptResult>& script) {
                                     const auto fail = [&](const std::string& name, const std::string& message) {
                                         Notify(error, Format("[{0}] {1}", name, message));
                                     };
                                     // Three things can go wrong in turn: the request fails, the
                                     // script runs but reports an error, or its answer is not an
                                     // object. All reach the caller as "[name] message", so a
                                     // result callback can look up keys straight away.
                                     if (!script) return fail(script.Failure().name, script.Failure().message);
                                     if (script->error) return fail(script->error->error, script->error->message);
                                     const JsonValue answer = JsonValue::Parse(script->json);
                                     answer.IsObject() ? Notify(result, answer)
                                                       : fail("MalformedAnswer", "The answer is not a JSON object");
                                 }));
}

void PlayFabManager::FetchTime(ResultCallback<DateTime> result, ErrorCallback error) {
    Print("Fetching server time");
    Backend().GetTime(Relay("Successfully fetched server time", "Failed to fetch server time: {1} with error code: {0}",
                            result, error));
}

void PlayFabManager::FetchTitleData(const std::vector<std::string>& keys, ResultCallback<TextMap> result,
                                    ErrorCallback error) {
    Print("Fetching title data");
    Backend().GetTitleData(keys, Relay("Successfully fetched title data",
                                       "Failed to fetch title data: {1} with error code: {0}", result, error));
}

void PlayFabManager::FetchNews(int maxEntries, ResultCallback<std::vector<NewsItem>> result, ErrorCallback error) {
    Print("Fetching title news");
    Backend().GetTitleNews(maxEntries, Relay("Successfully fetched title news",
                                             "Failed to fetch title news: {1} with error code: {0}", result, error));
}

void PlayFabManager::FetchContentURL(const std::string& key, ResultCallback<std::string> result, ErrorCallback error) {
    Print("Fetching content url");
    // The address may carry a signature, so it stays out of the log.
    Backend().GetContentUrl(key, Relay("Successfully fetched content url",
                                       "Failed to fetch content url: {1} with error code: {0}", result, error));
}

void PlayFabManager::FetchImageContent(const std::string& key, ResultCallback<Picture> result, ErrorCallback error) {
    Print("Fetching image content");
    // Second of two steps, after the address is fetched. The error callback covers the first step
    // only: a null picture still goes to the result callback, so callers must check for it.
    const ResultCallback<Picture> downloaded = Bind(this, [=, this](const Picture& picture) {
        if (picture) Print("Successfully fetched image content");
        Notify(result, picture);
    });
    FetchContentURL(
        key, [=](const std::string& url) { NetworkManager::Instance()->LoadTexture(url, downloaded); }, error);
}

void PlayFabManager::FetchAccountInfo(const std::string& playFabId, ResultCallback<AccountInfo> result,
                                      ErrorCallback error) {
    const auto fetched = [=, this](const AccountInfo& info) {
        // The event goes out before the caller's own callback.
        FetchedAccountInfo(info);
        Notify(result, info);
    };
    Backend().GetAccountInfo(playFabId,
                             Relay<AccountInfo>("", "Failed to fetch account info: [{0}] {1}", fetched, error));
}

void PlayFabManager::FetchFriendsList(ResultCallback<std::vector<AccountInfo>> result, ErrorCallback error) {
    Print("Fetching friends list");
    Backend().GetFriends(Relay("Retrieved friends list", "Failed to get friends: [{0}] {1}", result, error));
}

void PlayFabManager::AddGenericID(const std::string& serviceName, const std::string& userId) {
    // The answer is ignored, so a failure here goes unnoticed by the caller.
    Backend().AddGenericId(serviceName, userId, [](const Result<Done>&) {});
}

// User data

void PlayFabManager::FetchUserData(ResultCallback<UserData> result, ErrorCallback error) {
    // Without a data source the version is 0, which the overload below sends as no version at all.
    FetchUserData(_dataSource ? _dataSource->GetDataVersion() : 0, result, error);
}

void PlayFabManager::FetchUserData(std::uint32_t dataVersion, ResultCallback<UserData> result, ErrorCallback error) {
    Print("Fetching user data.");
    const auto fetched = [=, this](const UserData& data) {
        FetchedUserData(data);
        Notify(result, data);
    };
    Backend().GetUserData(
        dataVersion == 0 ? std::nullopt : std::optional(dataVersion),
        Relay<UserData>("Fetched user data.", "Failed to fetch user data: [{0}] {1}", fetched, error));
}

void PlayFabManager::UpdateUserData(ResultCallback<std::uint32_t> result, ErrorCallback error) {
    _dataSource ? UpdateUserData(*_dataSource, result, error) : Notify(error, "No data source found");
}

void PlayFabManager::UpdateUserData(const PlayFabData& source, ResultCallback<std::uint32_t> result,
                                    ErrorCallback error) {
    UpdateUserData(source.GetUserData(), SaveStamp::Of(source), result, error);
}

void PlayFabManager::UpdateUserData(TextMap userData, ResultCallback<std::uint32_t> result, ErrorCallback error) {
    // Used when there is no data source to take a stamp from: the current time, this app's version
    // and a data model version of "0".
    const SaveStamp now{Clock::UtcNow().ToString(PlayFabConstants::SAVEFILE_DATETIME_FORMAT), Application::Version(),
                        "0"};
    UpdateUserData(std::move(userData), _dataSource ? SaveStamp::Of(*_dataSource) : now, result, error);
}

void PlayFabManager::UpdateUserData(TextMap userData, const SaveStamp& stamp, ResultCallback<std::uint32_t> result,
                                    ErrorCallback error) {
    Print("Updating user data.");
    // The ordered type writes the keys in this order, where the plain one would sort them.
    const nlohmann::ordered_json metadata{
        {"Timestamp", stamp.timestamp}, {"AppVersion", stamp.appVersion}, {"DataModelVersion", stamp.dataModelVersion}};
    // Leaves a "Metadata" entry alone if the caller supplied one.
    userData.try_emplace(MetadataKey, metadata.dump());

    // Remembers the account the data belongs to, since the operation may wait in the queue while
    // another login happens.
    UpdateUserDataOperation operation{std::move(userData), result, error, _playFabId};
    if (!_isUpdatingUserData) return Send(operation);
    Print("Update User Data operation in progress. Queueing new operation for later.");
    // There is one place in the queue and the latest data wins. If A is being sent and B waits,
    // then C takes B's place and B is not sent.
    _queuedUpdateUserDataOperation = std::move(operation);
}

void PlayFabManager::Send(const UpdateUserDataOperation& operation) {
    const auto updated = [this, result = operation.resultCallback](std::uint32_t version) {
        // Cleared before the callbacks run, so that one of them can send an update directly. The
        // queue comes last for the same reason.
        _isUpdatingUserData = false;
        UpdatedUserData(version);
        Notify(result, version);
        UpdateQueuedUserDataIfExists();
    };
    const auto failed = [this, error = operation.errorCallback](const std::string& message) {
        _isUpdatingUserData = false;
        Notify(error, message);
        UpdateQueuedUserDataIfExists();
    };
    // Set before the request, because an answer that came during the call would clear the flag
    // first and leave it set for good.
    _isUpdatingUserData = true;
    Backend().UpdateUserData(
        operation.userData,
        Relay<std::uint32_t>("Updated user data.", "Failed to update user data: [{0}] {1}", updated, failed));
}

void PlayFabManager::UpdateQueuedUserDataIfExists() {
    // Empties the place whatever happens next, so an operation that is dropped below does not come
    // back later.
    const auto queued = std::exchange(_queuedUpdateUserDataOperation, std::nullopt);
    // A callback may have sent newer data already, which this must not follow.
    if (!queued || _isUpdatingUserData) return;
    // Data saved for one account must not overwrite another's, so after a change of account the
    // waiting update ends in its error callback.
    if (queued->playFabId != _playFabId) return Notify(queued->errorCallback, "Another account is logged in now");
    Print("Updating queued Update User Data operation");
    Send(*queued);
}

}  // namespace Quillbyte
