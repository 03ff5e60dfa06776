/*
 * Wraps the social network client and turns its answers into events, published signals and
 * callbacks. Init has to succeed first: it activates the app, and returning from a pause activates
 * it again. Being logged in means that the client holds a token, so login checks for one and
 * logout waits until it is gone. Picture, friend and profile requests are Graph queries whose
 * answers are decoded here or handed on whole. App events and purchases go straight to the client,
 * except in development builds.
 */
#include "online/social/FacebookManager.h"

#include <algorithm>
#include <array>

#include <fmt/ranges.h>

#include "engine/core/Application.h"
#include "engine/render/Texture.h"
#include "framework/NetworkManager.h"
#include "online/CacheFile.h"
#include "online/OnlineSignals.h"

namespace Quillbyte {

using Platform::GraphResult;

REGISTER_COMPONENT(FacebookManager);

namespace {

constexpr float LogOutPollSeconds = 0.1f;
// Indexed by FacebookPictureType, so the order must match that enum: Large is 2 and gives "large".
// A value outside the enum makes the at() call throw.
constexpr std::array PictureTypeNames{"small", "normal", "large", "square"};

Platform::ISocialNetwork& Client() {
    return Runtime::Use<Platform::ISocialNetwork>();
}

}  // namespace

void FacebookManager::SingleAwake() {
    if (initOnAwake) Init();
}

void FacebookManager::OnApplicationPause(bool paused) {
    // Runs on resuming only. Before initialisation there is nothing to activate, and Init does
    // that itself later.
    if (!paused && Client().IsInitialized()) Client().ActivateApp();
}

void FacebookManager::Init(ResultCallback<> callback) {
    // A call without a callback leaves an earlier one in place; a call with one replaces it.
    if (callback) _initializedCallback = std::move(callback);
    if (Client().IsInitialized()) {
        Print("Facebook SDK already initialized.");
        return Client().ActivateApp();
    }
    Print("Initializing Facebook SDK.");
    Client().Initialize(Bind(this, [this] {
        // The client's callback carries no result, so success is read from its state. On failure
        // neither the event nor the callback fires.
        if (!Client().IsInitialized()) return Print("Failed to initialize the Facebook SDK");
        Print("Initialized Facebook SDK");
        // Activation comes first, so listeners to Initialized and the callback find the app
        // already activated.
        Client().ActivateApp();
        Initialized();
        Notify(_initializedCallback);
    }));
}

// The session

bool FacebookManager::IsLoggedIn() const {
    return Client().CurrentToken().has_value();
}

bool FacebookManager::HasPermission(const std::string& permission) const {
    const auto token = Client().CurrentToken();
    // Without a token no permission is held. The name must match exactly.
    return token && std::ranges::count(token->permissions, permission) > 0;
}

bool FacebookManager::HasAll(const std::vector<std::string>& permissions) const {
    return std::ranges::all_of(permissions, std::bind_front(&FacebookManager::HasPermission, this));
}

void FacebookManager::LogInWithReadPermissions(LoginCallback result, LoginCallback error) {
    Log::Info("FB Read Permission Request: {},", fmt::to_string(fmt::join(READ_PERMISSIONS, ",")));
    // Listeners to the event hear first, then those to the published signal, and the caller's
    // callback comes last.
    LogIn(READ_PERMISSIONS, "read", [=, this](bool succeeded, const LoginResult& login) {
        (succeeded ? LoggedInWithReadPermissions : FailedToLogInWithReadPermissions)(login);
        succeeded ? Publish(DidLogInFacebook{}) : Publish(DidFailLogInFacebook{});
        Notify(succeeded ? result : error, login);
    });
}

void FacebookManager::LogInWithPublishPermissions(LoginCallback result, LoginCallback error) {
    // Unlike the read login, this one publishes no signal; only the events and callbacks tell of
    // it.
    LogIn(PUBLISH_PERMISSIONS, "publish", [=, this](bool succeeded, const LoginResult& login) {
        (succeeded ? LoggedInWithPublishPermissions : FailedToLogInWithPublishPermissions)(login);
        Notify(succeeded ? result : error, login);
    });
}

void FacebookManager::LogIn(const std::vector<std::string>& permissions, const char* kind,
                            std::function<void(bool, const LoginResult&)> report) {
    LoggingIn();
    Client().LogIn(permissions, Bind(this, [=, this](const LoginResult& login) {
                       // Success takes an answer with no error text, no cancellation and a token
                       // at the client. A cancelled login has failed even if its error text is
                       // empty. The first test also guards the later ones, since the answer itself
                       // may be absent.
                       const bool succeeded = login && login->error.empty() && !login->cancelled && IsLoggedIn();
                       if (login && !succeeded)
                           Print("Failed or cancelled log in with {} permissions: {}", kind, login->error);
                       report(succeeded, login);
                   }));
}

void FacebookManager::LogOut(ResultCallback<> callback) {
    // The callback is dropped here as well, so a caller who is already logged out hears nothing.
    if (!IsLoggedIn()) return;
    LoggingOut();
    if (callback) _loggedOutCallback = std::move(callback);
    // The exchange returns the old flag, so a second logout during the wait starts no second
    // watcher. It can still replace the callback, and then only the newer one is called.
    if (!std::exchange(_isWatchingLogOut, true)) StartRoutine(WatchLogOut());
    Client().LogOut();
}

// Polls the token every 0.1 seconds and has no time limit: LoggedOut fires only once the token is
// gone.
Routine FacebookManager::WatchLogOut() {
    while (IsLoggedIn()) co_await Seconds(LogOutPollSeconds);
    // Cleared before anyone is told, so a listener that logs in and out again gets a new watcher.
    _isWatchingLogOut = false;
    LoggedOut();
    // The member is emptied before the call, so the callback runs once and may itself set a new
    // one through LogOut.
    Notify(std::exchange(_loggedOutCallback, {}));
}

// Graph queries

void FacebookManager::FetchUserProfile(const std::string& facebookId, const std::string& fields,
                                       GraphCallback callback) {
    // "me" with the fields "id,name" gives "/me?fields=id,name"; without fields it is just "/me".
    // An error arrives inside the answer, as there is no separate callback for it.
    Client().Graph("/" + facebookId + (fields.empty() ? "" : "?fields=" + fields), {},
                   Bind(this, [callback](const GraphResult& answer) { Notify(callback, answer); }));
}

void FacebookManager::FetchPicture(const std::string& facebookId, int width, int height, bool getJSON,
                                   FacebookPictureType type, GraphCallback callback) {
    const char* redirect = getJSON ? "0" : "1";
    const char* typeName = PictureTypeNames.at(static_cast<std::size_t>(type));
    Print("Getting current user picture with width: {} height: {} redirect: {} type: {}", width, height, redirect,
          typeName);
    const Parameters form{{"width", std::to_string(width)},
                          {"height", std::to_string(height)},
                          {"redirect", redirect},
                          {"type", typeName}};
    Client().Graph("/" + facebookId + "/picture", form,
                   Bind(this, [callback](const GraphResult& answer) { Notify(callback, answer); }));
}

// Asks for the image itself, not JSON, and decodes its bytes. Bytes that do not decode to a
// picture count as an error, like a failed query.
void FacebookManager::FetchPicture(const std::string& facebookId, int width, int height, FacebookPictureType type,
                                   ResultCallback<Picture> result, ErrorCallback error) {
    FetchPicture(facebookId, width, height, false, type, [=](const GraphResult& answer) {
        if (!answer.error.empty()) return Notify(error, answer.error);
        const Picture picture = Texture::Decode(std::string(answer.image.begin(), answer.image.end()));
        picture ? Notify(result, picture) : Notify(error, NoTextureMessage);
    });
}

void FacebookManager::FetchPicture(const std::string& facebookId, int width, int height, ResultCallback<Picture> result,
                                   ErrorCallback error) {
    const auto file = CacheFile::Named(ProfilePicturesFolder, facebookId, ".png");
    if (!file) return Notify(error, UnsafeNameMessage);
    if (const Picture cached = file->ReadPicture(ProfilePictureLife)) {
        Print("Found recently cached photo: {}", file->Name());
        return Notify(result, cached);
    }
    Print("Fetching new photo");
    const auto fetched = [=, this](const Picture& picture) {
        // Written before the caller is told, so that a repeated request from the callback can use
        // the file.
        file->WritePicture(picture);
        Print("Downloaded and saved photo to cache: {}", file->Name());
        Notify(result, picture);
    };
    // The picture type matters here: without it the call would resolve to this same method and
    // recurse.
    FetchPicture(facebookId, width, height, FacebookPictureType::Normal, fetched, error);
}

void FacebookManager::FetchPicture(const FacebookInvitableFriend& user, ResultCallback<Picture> result) {
    // The address came with the list of invitable friends, so this is a plain download and not a
    // Graph query.
    NetworkManager::Instance()->LoadTexture(user.pictureURL, [result](const Picture& picture) {
        if (picture) Notify(result, picture);
    });
}

void FacebookManager::FetchFriends(const std::string& facebookId, ResultCallback<std::vector<FacebookFriend>> success,
                                   GraphCallback error) {
    const auto fetched = [success](const std::vector<JsonValue>& people) {
        std::vector<FacebookFriend> friends;
        for (const JsonValue& person : people) friends.push_back({person["id"].Text(), person["name"].Text()});
        Notify(success, friends);
    };
    FetchPeople("/" + facebookId + "/friends", "friends", fetched, error);
}

void FacebookManager::FetchInvitableFriends(const std::string& facebookId,
                                            ResultCallback<std::vector<FacebookInvitableFriend>> success,
                                            GraphCallback error) {
    const auto fetched = [success](const std::vector<JsonValue>& people) {
        std::vector<FacebookInvitableFriend> friends;
        for (const JsonValue& person : people) {
            // The picture's address is nested in the answer, as in {"picture": {"data": {"url":
            // ...}}}.
            friends.push_back({person["id"].Text(), person["name"].Text(), person["picture"]["data"]["url"].Text()});
        }
        Notify(success, friends);
    };
    FetchPeople("/" + facebookId + "/invitable_friends", "invitable friends", fetched, error);
}

// Does the work that both friend lists share: runs the query, takes the list under "data" and
// leaves the conversion of each person to the caller's lambda.
void FacebookManager::FetchPeople(const std::string& path, const char* kind,
                                  ResultCallback<std::vector<JsonValue>> success, GraphCallback error) {
    Client().Graph(path, {}, Bind(this, [=, this](const GraphResult& answer) {
                       if (!answer.error.empty()) {
                           Print("Failed to fetch friends list: {}", answer.error);
                           return Notify(error, answer);
                       }
                       Print("Fetched {} list", kind);
                       const JsonValue people = JsonValue::Parse(answer.json)["data"];
                       // An empty list is a success and gives the caller no people.
                       if (people.IsList()) return success(people.Objects());
                       Print("Error in parsing {} list", kind);
                       // The query itself succeeded here, so the answer's error text is empty.
                       // Error handlers cannot rely on that text to learn what went wrong.
                       Notify(error, answer);
                   }));
}

// App events

void FacebookManager::LogEvent(const std::string& eventName, const Parameters& parameters) {
    Send({.name = eventName, .parameters = parameters});
}

void FacebookManager::LogEvent(const std::string& eventName, float value, const std::optional<Parameters>& parameters) {
    // The braces fill the event by position: name, value, parameters. Without parameters the value
    // is dropped and only the name goes out.
    parameters ? Send({eventName, value, *parameters}) : Send({eventName});
}

void FacebookManager::Send(const Platform::AppEvent& event) {
    if (Application::IsDevelopmentBuild()) return;
    Client().LogEvent(event);
    Print("Logging event: {}", event.name);
}

void FacebookManager::LogPurchase(float amount, const std::string& currency, const Parameters& parameters) {
    // Purchases do not pass through Send, so they need their own test for a development build.
    if (Application::IsDevelopmentBuild()) return;
    Client().LogPurchase(amount, currency, parameters);
    Print("Logging purchase: {}", amount);
}

}  // namespace Quillbyte
