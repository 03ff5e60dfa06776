#include "online/feeds/PlayFabRewardManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "online/MinimumVersion.h"
#include "online/PlayFabManager.h"
#include "online/feeds/ContentFeed.h"

namespace Quillbyte {

using nlohmann::json;

REGISTER_COMPONENT(PlayFabRewardManager);

void PlayFabRewardManager::FetchRedeemableRewards(ResultCallback<Rewards> result, ErrorCallback error) {
    if (const auto reason = WhyBackendIsOutOfReach()) return Notify(error, *reason);
    if (std::exchange(_isFetching, true)) return Notify(error, "Reward Manager has unfinished fetch operation");

    const auto fetched = [=, this](const JsonValue& answer) {
        _isFetching = false;
        Notify(result, IngestRewardData(answer));
    };
    const auto failed = [=, this](const std::string& reason) {
        _isFetching = false;
        Fail(error, "Failed to fetch redeemable rewards: " + reason);
    };
    Print("Fetching redeemable rewards");
    PlayFabManager::Instance()->RunScript("FetchRedeemableRewards", json::object(), Bind(this, fetched),
                                          Bind(this, failed));
}

PlayFabRewardManager::Rewards PlayFabRewardManager::IngestRewardData(const JsonValue& answer) const {
    Print("Ingesting reward data");
    Rewards rewards;
    for (const JsonValue& entry : EntriesForThisVersion(answer["rewards"], MissingVersionPart::Fails)) {
        rewards.push_back({.rewardID = entry["reward_id"].Text(),
                           .titleID = entry["title_id"].Text(),
                           .title = entry["title"].Localized(),
                           .description = entry["description"].Localized(),
                           .contents = PlayFabGameContent::ListFrom(entry["contents"])});
    }
    return rewards;
}

void PlayFabRewardManager::RedeemRewards(const Rewards& rewards, ResultCallback<Rewards> result, ErrorCallback error) {
    // A reward that is named twice must not be credited twice.
    Rewards asked;
    json idsByTitle = json::object();
    for (const PlayFabReward& reward : rewards) {
        json& ids = idsByTitle[reward.titleID];
        if (std::find(ids.begin(), ids.end(), reward.rewardID) != ids.end()) continue;
        ids.push_back(reward.rewardID);
        asked.push_back(reward);
    }

    const auto redeemed = [=](const JsonValue& answer) {
        Rewards confirmed = asked;
        std::erase_if(confirmed, [&](const PlayFabReward& reward) {
            return std::ranges::count(answer["redeemed"][reward.titleID].Items(), reward.rewardID, &JsonValue::Text) ==
                   0;
        });
        Notify(result, confirmed);
    };
    const auto failed = [=, this](const std::string& reason) { Fail(error, "Failed to redeem rewards: " + reason); };
    Print("Redeeming rewards");
    PlayFabManager::Instance()->RunScript("RedeemRewards", {{"rewards", idsByTitle}}, redeemed, Bind(this, failed));
}

void PlayFabRewardManager::Fail(const ErrorCallback& error, const std::string& message) const {
    Print(message);
    Notify(error, message);
}

}  // namespace Quillbyte
