#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Reply.h"

namespace Platform {

struct AccessToken {
    std::string text;  ///< A secret: never log it.
    std::string userId;
    UtcTime expires;
    std::vector<std::string> permissions;
};

struct SocialLoginResult {
    std::string error;
    bool cancelled = false;
};

/// The answer to a Graph request: an error, JSON text, or an image file.
struct GraphResult {
    std::string error;
    std::string json;
    Bytes image;
};

struct AppEvent {
    std::string name;
    std::optional<float> valueToSum;
    std::map<std::string, std::string> parameters;
};

/// The social network's client. It owns the session; callbacks come on a later frame.
class ISocialNetwork {
public:
    using Parameters = std::map<std::string, std::string>;
    using LoginReply = std::function<void(const std::optional<SocialLoginResult>&)>;

    virtual ~ISocialNetwork() = default;

    /// `done` runs whether or not it worked: ask `IsInitialized`.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual bool IsInitialized() const = 0;

    /// The session's token; none while logged out.
    virtual std::optional<AccessToken> CurrentToken() const = 0;
    virtual void LogIn(const std::vector<std::string>& permissions, LoginReply reply) = 0;
    virtual void LogOut() = 0;
    virtual void RefreshToken(std::function<void()> done) = 0;

    virtual void Graph(const std::string& path, const Parameters& form,
                       std::function<void(const GraphResult&)> reply) = 0;

    virtual void ActivateApp() = 0;
    virtual void LogEvent(const AppEvent& event) = 0;
    virtual void LogPurchase(float amount, const std::string& currency, const Parameters& parameters) = 0;
};

}  // namespace Platform
