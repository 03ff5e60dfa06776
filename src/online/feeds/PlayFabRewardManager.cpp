/*
 * Asks the backend's scripts which rewards the player can redeem, and redeems them. Both calls go
 * through RunScriptInTime, which races the answer against a time limit and lets a shared flag
 * decide which came first. They differ in what happens to an answer after the limit: a late list
 * is dropped, a late redemption is still reported. Rewards are not stored here but passed to the
 * caller.
 */
#include "online/feeds/PlayFabRewardManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "online/MinimumVersion.h"
#include "online/PlayFabManager.h"
#include "online/feeds/ContentFeed.h"

namespace Quillbyte {

using nlohmann::json;

namespace {

constexpr float ScriptTimeLimitSeconds = 5;

}  // namespace

REGISTER_COMPONENT(PlayFabRewardManager);

void PlayFabRewardManager::RunScriptInTime(const std::string& function, json parameters,
                                           ResultCallback<JsonValue> result, ErrorCallback error, LateAnswer late) {
    // Shared by the two callbacks and the timer, which all outlive this call.
    const auto isSettled = std::make_shared<bool>(false);
    const ErrorCallback giveUp = [isSettled, error](const std::string& message) {
        // The exchange sets the flag and tells whether it was set before, so the caller hears of
        // one failure at most and of none after an answer.
        if (!std::exchange(*isSettled, true)) Notify(error, message);
    };
    const ResultCallback<JsonValue> answered = [isSettled, result, late](const JsonValue& answer) {
        // With Delivered, the caller can get the timeout error at 5 seconds and the result at 7,
        // so it must cope with both.
        if (!std::exchange(*isSettled, true) || late == LateAnswer::Delivered) Notify(result, answer);
    };
    PlayFabManager::Instance()->RunScript(function, std::move(parameters), Bind(this, answered), Bind(this, giveUp));
    StartRoutine(CallAfter(ScriptTimeLimitSeconds, [giveUp] {
        giveUp(Format("[Timeout] No answer came within {0} seconds", ScriptTimeLimitSeconds));
    }));
}

// The parameters are taken by value because the coroutine goes on after its caller has returned; a
// reference could dangle by then.
Routine PlayFabRewardManager::CallAfter(float seconds, std::function<void()> action) {
    co_await RealSeconds(seconds);
    action();
}

void PlayFabRewardManager::FetchRedeemableRewards(ResultCallback<Rewards> result, ErrorCallback error) {
    // Stands before the flag is set, so this early return does not leave the manager marked as
    // busy.
    if (const auto reason = WhyBackendIsOutOfReach()) return Notify(error, *reason);
    if (std::exchange(_isFetching, true)) return Notify(error, "Reward Manager has unfinished fetch operation");

    const auto fetched = [=, this](const JsonValue& answer) {
        // Cleared before the caller is notified, so that its callback can start the next fetch at
        // once.
        _isFetching = false;
        Notify(result, IngestRewardData(answer));
    };
    const auto failed = [=, this](const std::string& reason) {
        _isFetching = false;
        Fail(error, "Failed to fetch redeemable rewards: " + reason);
    };
    Print("Fetching redeemable rewards");
    // After a timeout a new fetch may already be running; a late answer to the old one would clear
    // that fetch's busy flag, so it is ignored.
    RunScriptInTime("FetchRedeemableRewards", json::object(), fetched, failed, LateAnswer::Ignored);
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
        // A new title starts as a null value, which iterates as empty and becomes an array at the
        // first push_back.
        json& ids = idsByTitle[reward.titleID];
        // Ids are compared within their title: r1, r2, r1 of title t send {"t": ["r1", "r2"]},
        // while r1 of another title is kept.
        if (std::find(ids.begin(), ids.end(), reward.rewardID) != ids.end()) continue;
        ids.push_back(reward.rewardID);
        asked.push_back(reward);
    }

    const auto redeemed = [=](const JsonValue& answer) {
        // Starts from what was asked and strikes out each reward whose id is not listed under its
        // title in the answer, so a partial redemption yields just the confirmed ones.
        Rewards confirmed = asked;
        std::erase_if(confirmed, [&](const PlayFabReward& reward) {
            return std::ranges::count(answer["redeemed"][reward.titleID].Items(), reward.rewardID, &JsonValue::Text) ==
                   0;
        });
        Notify(result, confirmed);
    };
    const auto failed = [=, this](const std::string& reason) { Fail(error, "Failed to redeem rewards: " + reason); };
    Print("Redeeming rewards");
    // The rewards may have been credited although the limit has passed, so a late confirmation
    // must still reach the caller.
    RunScriptInTime("RedeemRewards", {{"rewards", idsByTitle}}, redeemed, failed, LateAnswer::Delivered);
}

void PlayFabRewardManager::Fail(const ErrorCallback& error, const std::string& message) const {
    Print(message);
    Notify(error, message);
}

}  // namespace Quillbyte
