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
};

/// The local backend's server side: "CheckIn", "FetchRedeemableRewards" and "RedeemRewards".
ScriptResult RunCloudScript(const std::string& function, const std::string& parameterJson,
                            const ScriptContext& context);

}  // namespace Platform
