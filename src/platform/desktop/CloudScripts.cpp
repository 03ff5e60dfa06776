#include "platform/desktop/CloudScripts.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

using nlohmann::json;

json CheckIn(const ScriptContext& context) {
    const bool isFirstTime = !context.database
                                  .Run(
                                      "UPDATE accounts SET first_check_in = ? WHERE id = ? AND first_check_in IS NULL "
                                      "RETURNING 1",
                                      {context.now.Ticks(), context.player})
                                  .empty();
    const auto rows = context.database.Run("SELECT first_check_in FROM accounts WHERE id = ?", {context.player});
    const UtcTime first = rows.empty() ? context.now : UtcTime::FromTicks(rows[0][0].number);
    return {{"isFirstTime", isFirstTime}, {"daysSinceFirstCheckIn", (context.now - first).Days()}};
}

json UnredeemedRewards(const ScriptContext& context) {
    json rewards = json::array();
    for (const json& reward : json::parse(context.rewardsJson)) {
        const std::string title = reward.at("title_id");
        const std::string id = reward.at("reward_id");
        const auto redeemed = context.database.Run(
            "SELECT 1 FROM redeemed WHERE account = ? AND title = ? AND reward = ?", {context.player, title, id});
        if (redeemed.empty()) rewards.push_back(reward);
    }
    return rewards;
}

json RedeemRewards(const json& parameter, const ScriptContext& context) {
    const json& asked = parameter.at("rewards");
    json redeemed = json::object();
    for (const json& reward : UnredeemedRewards(context)) {
        const std::string title = reward.at("title_id");
        const std::string id = reward.at("reward_id");
        const json ids = asked.value(title, json::array());
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) continue;
        context.database.Run("REPLACE INTO redeemed VALUES (?, ?, ?)", {context.player, title, id});
        redeemed[title].push_back(id);
    }
    return {{"redeemed", redeemed}};
}

}  // namespace

ScriptResult RunCloudScript(const std::string& function, const std::string& parameterJson,
                            const ScriptContext& context) {
    try {
        if (function == "CheckIn") return {CheckIn(context).dump()};
        if (function == "FetchRedeemableRewards") return {json{{"rewards", UnredeemedRewards(context)}}.dump()};
        if (function == "RedeemRewards") return {RedeemRewards(json::parse(parameterJson), context).dump()};
        return {.error = ScriptError{"CloudScriptNotFound", "There is no script named " + function}};
    } catch (const json::exception& error) {
        return {.error = ScriptError{"CloudScriptException", error.what()}};
    }
}

}  // namespace Platform
