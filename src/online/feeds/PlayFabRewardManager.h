#pragma once

#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "online/Callbacks.h"
#include "online/JsonValue.h"
#include "online/feeds/PlayFabGameContent.h"

namespace Quillbyte {

/// A reward that another of the maker's games has left for the player.
struct PlayFabReward {
    std::string rewardID;
    std::string titleID;
    std::string title;
    std::string description;
    std::vector<PlayFabGameContent> contents;
};

/// Fetches and redeems cross-title rewards. Crediting what was redeemed is up to the caller.
class PlayFabRewardManager : public SingletonBehaviour<PlayFabRewardManager> {
public:
    using Rewards = std::vector<PlayFabReward>;

    void FetchRedeemableRewards(ResultCallback<Rewards> result, ErrorCallback error = {});
    /// Answers those of `rewards` that the backend confirms. A claim that has no answer in time fails, but an answer
    /// that comes after that still reaches `result`: what it names is the player's, and must be credited.
    void RedeemRewards(const Rewards& rewards, ResultCallback<Rewards> result, ErrorCallback error = {});

private:
    enum class LateAnswer { Ignored, Delivered };

    /// A script that gets no answer in time has failed, so that nobody waits for ever on a reward. What comes after
    /// that is ignored, unless a late answer is to be delivered.
    void RunScriptInTime(const std::string& function, nlohmann::json parameters, ResultCallback<JsonValue> result,
                         ErrorCallback error, LateAnswer late);
    static Routine CallAfter(float seconds, std::function<void()> action);
    Rewards IngestRewardData(const JsonValue& answer) const;
    void Fail(const ErrorCallback& error, const std::string& message) const;

    bool _isFetching = false;

    REFLECT(PlayFabRewardManager, SingletonBehaviourBase);
};

}  // namespace Quillbyte
