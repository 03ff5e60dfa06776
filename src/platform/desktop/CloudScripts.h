#pragma once

#include <string>

#include "platform/Backend.h"
#include "platform/desktop/Database.h"

namespace Platform {

struct ScriptContext {
    Database& database;
    const std::string& player;
    UtcTime now;
    const std::string& rewardsJson;
    /// This run of the backend. A redemption stays a claim of its run until the game has handled its answer.
    const std::string& run;
};

/// The local backend's server side: "CheckIn", "FetchRedeemableRewards" and "RedeemRewards".
ScriptResult RunCloudScript(const std::string& function, const std::string& parameterJson,
                            const ScriptContext& context);

bool IsRedemption(const std::string& function);
/// Makes the rewards that a redemption's answer names redeemed for good, now that the game has handled the answer. A
/// claim that the game never handled is offered again once its run is over.
void ConfirmRedemption(const ScriptContext& context, const std::string& answerJson);

}  // namespace Platform
