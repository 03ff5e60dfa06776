#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "online/Callbacks.h"
#include "online/JsonValue.h"
#include "platform/SocialNetwork.h"

namespace Quillbyte {

enum class FacebookPictureType { Small, Normal, Large, Square };

struct FacebookFriend {
    std::string id;
    std::string name;
};

struct FacebookInvitableFriend {
    std::string id;
    std::string name;
    std::string pictureURL;
};

/// The game's one way to the social network: login and logout, profiles, pictures, friends and app events.
class FacebookManager : public SingletonBehaviour<FacebookManager> {
public:
    using LoginResult = std::optional<Platform::SocialLoginResult>;
    using LoginCallback = ResultCallback<LoginResult>;
    using GraphCallback = ResultCallback<Platform::GraphResult>;
    using Parameters = Platform::ISocialNetwork::Parameters;

    /// The id that names whoever is logged in.
    static constexpr const char* CurrentUser = "me";
    static inline const std::vector<std::string> READ_PERMISSIONS{"public_profile", "email"};
    static inline const std::vector<std::string> PUBLISH_PERMISSIONS{"publish_actions"};

    bool initOnAwake = true;

    Event<> Initialized;
    Event<> LoggingIn;
    Event<> LoggingOut;
    Event<> LoggedOut;
    Event<LoginResult> LoggedInWithReadPermissions;
    Event<LoginResult> FailedToLogInWithReadPermissions;
    Event<LoginResult> LoggedInWithPublishPermissions;
    Event<LoginResult> FailedToLogInWithPublishPermissions;

    bool IsLoggedIn() const;
    bool HasPermission(const std::string& permission) const;
    bool HasReadPermissions() const { return HasAll(READ_PERMISSIONS); }
    bool HasPublishPermissions() const { return HasAll(PUBLISH_PERMISSIONS); }

    /// `callback` is not called if the client is initialised already.
    void Init(ResultCallback<> callback = {});
    /// Also publishes `DidLogInFacebook` or `DidFailLogInFacebook`. A cancelled login counts as failed.
    void LogInWithReadPermissions(LoginCallback result = {}, LoginCallback error = {});
    void LogInWithPublishPermissions(LoginCallback result = {}, LoginCallback error = {});
    /// Does nothing while logged out.
    void LogOut(ResultCallback<> callback = {});

    /// `fields` is a comma-separated list, or empty for the usual ones.
    void FetchUserProfile(const std::string& facebookId, const std::string& fields, GraphCallback callback);
    /// Answers JSON that describes the picture, or else the picture's file.
    void FetchPicture(const std::string& facebookId, int width, int height, bool getJSON, FacebookPictureType type,
                      GraphCallback callback);
    void FetchPicture(const std::string& facebookId, int width, int height, FacebookPictureType type,
                      ResultCallback<Picture> result, ErrorCallback error = {});
    /// The same through the file cache.
    void FetchPicture(const std::string& facebookId, int width, int height, ResultCallback<Picture> result,
                      ErrorCallback error = {});
    /// Answers only if a picture arrives.
    void FetchPicture(const FacebookInvitableFriend& user, ResultCallback<Picture> result);
    void FetchFriends(const std::string& facebookId, ResultCallback<std::vector<FacebookFriend>> success,
                      GraphCallback error = {});
    void FetchInvitableFriends(const std::string& facebookId,
                               ResultCallback<std::vector<FacebookInvitableFriend>> success, GraphCallback error = {});

    /// A development build sends none of these.
    void LogEvent(const std::string& eventName, const Parameters& parameters = {});
    /// The value goes out only together with parameters.
    void LogEvent(const std::string& eventName, float value, const std::optional<Parameters>& parameters);
    void LogPurchase(float amount, const std::string& currency, const Parameters& parameters = {});

protected:
    void SingleAwake() override;
    void OnApplicationPause(bool paused) override;

private:
    bool HasAll(const std::vector<std::string>& permissions) const;
    void LogIn(const std::vector<std::string>& permissions, const char* kind,
               std::function<void(bool succeeded, const LoginResult&)> report);
    Routine WatchLogOut();
    void FetchPeople(const std::string& path, const char* kind, ResultCallback<std::vector<JsonValue>> success,
                     GraphCallback error);
    void Send(const Platform::AppEvent& event);

    ResultCallback<> _initializedCallback;
    ResultCallback<> _loggedOutCallback;
    bool _isWatchingLogOut = false;

    REFLECT(FacebookManager, SingletonBehaviourBase, initOnAwake);
};

}  // namespace Quillbyte
