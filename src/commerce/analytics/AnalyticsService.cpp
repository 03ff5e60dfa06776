/*
 * Queues analytics records, keeps them in a cache file and passes them to the platform's analytics
 * sink. Records logged before initialisation stay in memory until InitializeWithOnlineDependencies
 * puts the saved ones in front of them and sends them all. After that, LogEvents saves the queue
 * with each new record until it is full, when BatchLogEvents empties it.
 */
#include "commerce/analytics/AnalyticsService.h"

#include "online/CacheFile.h"
#include "online/OnlineSignals.h"
#include "online/PlainText.h"
#include "online/PlayerIdText.h"
#include "platform/SocialNetwork.h"

namespace Fizzwick2 {

REGISTER_TABLE(AnalyticsNames);
REGISTER_COMPONENT(AnalyticsService);

namespace {

Platform::IAnalyticsSink& Client() {
    return Runtime::Use<Platform::IAnalyticsSink>();
}

void LogDesignEvent(const AnalyticsDesignData& data) {
    // Any negative amount counts as no value, not just NoValue; 0 is sent as a value.
    Client().Design(data.designId, data.amount < 0 ? std::nullopt : std::optional<float>(data.amount));
}

void LogPlayerProgressionEvent(const AnalyticsPlayerProgressionData& data) {
    std::vector steps{data.param1, data.param2};
    if (!data.param3.empty()) steps.push_back(data.param3);
    // With "Venue01", "Level05" and "1200", the steps are the first two and the score is 1200.
    // When param3 is empty, param2 is the one tested.
    const auto score = PlainText::ParseInt(steps.back());
    if (score) steps.pop_back();
    Client().Progression(static_cast<Platform::ProgressionStatus>(data.status), steps, score);
}

void LogResourceEvent(const AnalyticsResourceFlowData& data) {
    Client().Resource(static_cast<Platform::ResourceFlow>(data.flowType), data.resourceType, data.amount, data.itemType,
                      data.itemId);
}

void LogIAPPurchase(const AnalyticsIAPPurchaseData& data) {
    Client().Business(
        {data.currency, data.amount, data.itemType, data.itemId, data.cartType, data.receipt, data.signature});
}

}  // namespace

std::string AnalyticsKeyValueList::GetValueForKey(const std::string& key) const {
    const auto entry = list.find(key);
    return entry == list.end() ? key : entry->second;
}

void AnalyticsService::InitializeWithOnlineDependencies(bool) {
    if (const auto earlier = File().ReadObject<FW2AnalyticsBatch>()) {
        Log::Info("Data Loaded");
        auto& pending = _analyticsBatch.analyticsBatchList;
        // Inserting in front keeps the oldest records first and preserves those already logged in
        // this run.
        pending.insert(pending.begin(), earlier->analyticsBatchList.begin(), earlier->analyticsBatchList.end());
    }
    // Set only after the file has been read: LogEvents would otherwise overwrite the saved records
    // with the new ones.
    _isLoaded = true;

    // The custom id reaches the client before Initialize, which is not called here while there is
    // no player id.
    if (UpdateCustomId()) Client().Initialize();
    Receive<DidLogInFacebook>(&AnalyticsService::InitializeFacebookId);
    Receive<DidLogInPlayFab>(&AnalyticsService::UpdateCustomId);
    BatchLogEvents();
}

void AnalyticsService::LogEvents(const AnalyticsData& data) {
    _analyticsBatch.analyticsBatchList.push_back(data);
    if (!_isLoaded) return;
    _analyticsBatch.analyticsBatchList.size() < BatchSize ? File().WriteObject(_analyticsBatch) : BatchLogEvents();
}

void AnalyticsService::LogError(Platform::ErrorSeverity severity, const std::string& message) {
    Client().Error(severity, message);
}

void AnalyticsService::BatchLogEvents() {
    // The member is emptied before sending, so a record logged meanwhile joins a fresh list
    // instead of changing the one being walked.
    for (const AnalyticsData& record : std::exchange(_analyticsBatch.analyticsBatchList, {})) {
        std::ranges::for_each(record.analyticsDesignDataEvents, LogDesignEvent);
        std::ranges::for_each(record.analyticsPlayerProgressionDataEvents, LogPlayerProgressionEvent);
        std::ranges::for_each(record.analyticsResourceFlowDataEvents, LogResourceEvent);
        std::ranges::for_each(record.analyticsIAPPurchaseDataEvents, LogIAPPurchase);
    }
    // Saves the emptied queue, so that a later start does not send these records again.
    File().WriteObject(_analyticsBatch);
}

bool AnalyticsService::UpdateCustomId() {
    const std::string id = PlayerIdText();
    if (id == NoPlayerIdText) return false;
    Client().SetCustomId(id);
    return true;
}

void AnalyticsService::InitializeFacebookId() {
    if (const auto token = Runtime::Use<Platform::ISocialNetwork>().CurrentToken())
        Client().SetFacebookId(token->userId);
    UpdateCustomId();
}

CacheFile AnalyticsService::File() const {
    return CacheFile::Named(cacheDirectory, configFileName).value();
}

}  // namespace Fizzwick2
