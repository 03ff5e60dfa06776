/*
 * Answers named script calls with JSON text, working from the account database and the reward list
 * in the context. Redeeming takes two steps: `RedeemRewards` records a claim under the current run
 * and names the reward in its answer, then `ConfirmRedemption` reads that same answer and turns
 * the claims into lasting `redeemed` rows. Both kinds of row hide a reward from later calls, but a
 * claim does so only for its own run.
 */
#include "platform/desktop/CloudScripts.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

using nlohmann::json;

constexpr const char* RedeemScript = "RedeemRewards";

json CheckIn(const ScriptContext& context) {
    // The update matches only while `first_check_in` is NULL, so RETURNING yields a row on the
    // first check-in and nothing afterwards.
    const bool isFirstTime = !context.database
                                  .Run(
                                      "UPDATE accounts SET first_check_in = ? WHERE id = ? AND first_check_in IS NULL "
                                      "RETURNING 1",
                                      {context.now.Ticks(), context.player})
                                  .empty();
    const auto rows = context.database.Run("SELECT first_check_in FROM accounts WHERE id = ?", {context.player});
    // Without an account row the first check-in counts as now, which gives 0 days.
    const UtcTime first = rows.empty() ? context.now : UtcTime::FromTicks(rows[0][0].number);
    return {{"isFirstTime", isFirstTime}, {"daysSinceFirstCheckIn", (context.now - first).Days()}};
}

json UnredeemedRewards(const ScriptContext& context) {
    json rewards = json::array();
    for (const json& reward : json::parse(context.rewardsJson)) {
        const std::string title = reward.at("title_id");
        const std::string id = reward.at("reward_id");
        // A claim from another run does not match `?4`, so its reward is offered again.
        const auto taken = context.database.Run(
            "SELECT 1 FROM redeemed WHERE account = ?1 AND title = ?2 AND reward = ?3 "
            "UNION SELECT 1 FROM claims WHERE account = ?1 AND title = ?2 AND reward = ?3 AND run = ?4",
            {context.player, title, id, context.run});
        if (taken.empty()) rewards.push_back(reward);
    }
    return rewards;
}

json RedeemRewards(const json& parameter, const ScriptContext& context) {
    const json& asked = parameter.at("rewards");
    json redeemed = json::object();
    // Walks what is still open rather than what was asked, so an unknown or already taken id is
    // left out of the answer without an error.
    for (const json& reward : UnredeemedRewards(context)) {
        const std::string title = reward.at("title_id");
        const std::string id = reward.at("reward_id");
        const json ids = asked.value(title, json::array());
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) continue;
        context.database.Run("REPLACE INTO claims VALUES (?, ?, ?, ?)", {context.player, title, id, context.run});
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
        if (function == RedeemScript) return {RedeemRewards(json::parse(parameterJson), context).dump()};
        return {.error = ScriptError{"CloudScriptNotFound", "There is no script named " + function}};
    } catch (const json::exception& error) {
        return {.error = ScriptError{"CloudScriptException", error.what()}};
    }
}

bool IsRedemption(const std::string& function) {
    return function == RedeemScript;
}

void ConfirmRedemption(const ScriptContext& context, const std::string& answerJson) {
    // With exceptions off, unreadable text parses to a discarded value, which is no object, so
    // nothing is confirmed.
    const json answer = json::parse(answerJson, nullptr, false);
    if (!answer.is_object() || !answer.contains("redeemed") || !answer["redeemed"].is_object()) return;
    for (const auto& [title, ids] : answer["redeemed"].items()) {
        for (const json& id : ids) {
            if (!id.is_string()) continue;
            const std::string reward = id;
            // Recorded before the claim is deleted, so a failure between the two statements cannot
            // leave the reward open again.
            context.database.Run("INSERT OR IGNORE INTO redeemed VALUES (?, ?, ?)", {context.player, title, reward});
            context.database.Run("DELETE FROM claims WHERE account = ? AND title = ? AND reward = ?",
                                 {context.player, title, reward});
        }
    }
}

}  // namespace Platform
