#pragma once

#include <map>
#include <string>

#include "commerce/analytics/AnalyticsData.h"
#include "engine/assets/Table.h"
#include "framework/services/DataService.h"
#include "platform/AnalyticsSink.h"

namespace Quillbyte {
class CacheFile;
}

namespace Fizzwick2 {

/// The names that ids go by in reports.
struct AnalyticsKeyValueList {
    std::map<std::string, std::string> list;

    /// The key itself when it has no name.
    std::string GetValueForKey(const std::string& key) const;

    static AnalyticsKeyValueList FromNode(const Node& node) { return {Read<decltype(list)>(node)}; }
};

struct AnalyticsNames : Table {
    AnalyticsKeyValueList achievementNameList;
    AnalyticsKeyValueList coinPackNameList;
    AnalyticsKeyValueList gemPackNameList;
    AnalyticsKeyValueList patronNameList;
    AnalyticsKeyValueList workerNameList;

    REFLECT(AnalyticsNames, Table, achievementNameList, coinPackNameList, gemPackNameList, patronNameList,
            workerNameList);
};

/// Collects analytics records in a file that survives restarts, and hands them over ten at a time and at every start.
class AnalyticsService : public DataService {
public:
    static constexpr std::size_t BatchSize = 10;

    std::string configFileName = "analytics_config2.dat";
    std::string cacheDirectory = "Analytics";

    void InitializeWithOnlineDependencies(bool isOnline) override;

    const AnalyticsNames& Names() const { return *_names; }

    /// A record that comes before the online initialisation waits for it in memory.
    void LogEvents(const AnalyticsData& data);
    void LogError(Platform::ErrorSeverity severity, const std::string& message);

private:
    void BatchLogEvents();
    bool UpdateCustomId();
    void InitializeFacebookId();
    CacheFile File() const;

    Asset<AnalyticsNames> _names = std::make_shared<AnalyticsNames>();
    FW2AnalyticsBatch _analyticsBatch;
    bool _isLoaded = false;

    REFLECT(AnalyticsService, DataService, configFileName, cacheDirectory, _names);
};

}  // namespace Fizzwick2
