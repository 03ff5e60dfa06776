#pragma once

#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace Fizzwick2 {

struct AnalyticsDesignData {
    static constexpr int NoValue = -1;

    std::string designId;
    int amount = NoValue;

    REFLECT_RECORD(AnalyticsDesignData, designId, amount);
};

/// The last text given is sent as a score if it is a whole number. An empty `param3` is not given.
struct AnalyticsPlayerProgressionData {
    int status = 0;  ///< A `Platform::ProgressionStatus`.
    std::string param1;
    std::string param2;
    std::string param3;

    REFLECT_RECORD(AnalyticsPlayerProgressionData, status, param1, param2, param3);
};

struct AnalyticsResourceFlowData {
    int flowType = 0;  ///< A `Platform::ResourceFlow`.
    std::string resourceType;
    float amount = 0;
    std::string itemType;
    std::string itemId;

    REFLECT_RECORD(AnalyticsResourceFlowData, flowType, resourceType, amount, itemType, itemId);
};

struct AnalyticsIAPPurchaseData {
    std::string currency;
    int amount = 0;
    std::string itemType;
    std::string itemId;
    std::string cartType;
    std::string receipt;
    std::string signature;

    REFLECT_RECORD(AnalyticsIAPPurchaseData, currency, amount, itemType, itemId, cartType, receipt, signature);
};

/// The analytics events that one happening in the game comes to.
struct AnalyticsData {
    std::vector<AnalyticsDesignData> analyticsDesignDataEvents;
    std::vector<AnalyticsPlayerProgressionData> analyticsPlayerProgressionDataEvents;
    std::vector<AnalyticsResourceFlowData> analyticsResourceFlowDataEvents;
    std::vector<AnalyticsIAPPurchaseData> analyticsIAPPurchaseDataEvents;

    REFLECT_RECORD(AnalyticsData, analyticsDesignDataEvents, analyticsPlayerProgressionDataEvents,
                   analyticsResourceFlowDataEvents, analyticsIAPPurchaseDataEvents);
};

/// The records that wait to be sent, as the cache file holds them.
struct FW2AnalyticsBatch {
    std::vector<AnalyticsData> analyticsBatchList;

    REFLECT_RECORD(FW2AnalyticsBatch, analyticsBatchList);
};

}  // namespace Fizzwick2
