#pragma once

#include <filesystem>

#include "engine/core/Files.h"
#include "platform/Backend.h"
#include "platform/SocialNetwork.h"
#include "platform/desktop/LocalAnalytics.h"
#include "platform/desktop/LocalWorld.h"

namespace Platform {

/// A social network with one local account, whose token is kept in a file that only its owner can read.
class LocalSocialNetwork final : public ISocialNetwork {
public:
    LocalSocialNetwork(LocalWorld& world, std::filesystem::path tokenFile, EventLog& events);

    /// Who the next login is for. Every data folder starts with the same account, as one person's devices would.
    FacebookInfo account{"100000000000001", "Local Player"};
    std::vector<FacebookInfo> friends;
    std::vector<FacebookInfo> invitableFriends;
    bool playerCancelsLogin = false;

    void Initialize(std::function<void()> done) override;
    bool IsInitialized() const override { return _isInitialized; }

    std::optional<AccessToken> CurrentToken() const override { return _token; }
    void LogIn(const std::vector<std::string>& permissions, LoginReply reply) override;
    void LogOut() override;
    void RefreshToken(std::function<void()> done) override;

    void Graph(const std::string& path, const Parameters& form, std::function<void(const GraphResult&)> reply) override;

    void ActivateApp() override;
    void LogEvent(const AppEvent& event) override;
    void LogPurchase(float amount, const std::string& currency, const Parameters& parameters) override;

private:
    void Answer(std::string_view operation, std::function<void(Fault)> work);
    void Issue(const FacebookInfo& user, std::vector<std::string> permissions);
    void LoadToken();
    GraphResult Query(const std::string& path, const Parameters& form) const;

    LocalWorld& _world;
    Engine::KeptFile _tokenFile;
    EventLog& _events;
    bool _isInitialized = false;
    std::optional<AccessToken> _token;
};

}  // namespace Platform
