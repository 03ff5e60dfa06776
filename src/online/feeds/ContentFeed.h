#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "framework/Singleton.h"
#include "online/Callbacks.h"
#include "online/JsonValue.h"

namespace Quillbyte {

class CacheFile;

/// The designer's settings of a feed. Durations are seconds.
struct FeedSettings {
    std::string titleDataKey;
    std::string cacheDirectory;
    std::string configFileName;
    double dataCacheDuration = 86400;
    double imageCacheDuration = 691200;

    REFLECT_RECORD(FeedSettings, titleDataKey, cacheDirectory, configFileName, dataCacheDuration, imageCacheDuration);
};

/// What a feed logs and reports.
struct FeedMessages {
    std::string busy;
    std::string inMemory;
    std::string cached;
    std::string fetching;
    /// The backend's answer lacks the feed's key. If this is empty, that goes unanswered.
    std::string missing;
    std::string timeError;
    std::string titleDataError;
};

/// What all feeds have in common: one JSON text from the backend, kept in memory and in a cache file, and the pictures
/// that it names. A manager derives from `FeedManager`, reads the JSON in `Ingest` and says what an answer is.
class ContentFeed {
public:
    virtual ~ContentFeed() = default;

protected:
    using TextCallback = ResultCallback<std::optional<std::string>>;

    ContentFeed(BaseBehaviour& owner, const FeedSettings& settings, FeedMessages messages);

    /// Replaces the content in memory.
    virtual void Ingest(const JsonValue& content) = 0;
    virtual bool HasContent() const = 0;
    /// Asks the backend for the text; by default that is the title data under the feed's key.
    virtual void Request(TextCallback result, ErrorCallback error);

    /// Answers from memory; or else from the cache file and then, again, from the backend.
    void FetchList(ResultCallback<> answer, ErrorCallback error);
    /// The same for content that depends on the date, which is the backend's, as local time. It needs a connection.
    void FetchDated(bool bypassCache, ResultCallback<DateTime> answer, ErrorCallback error);
    /// From the cache file `name` + `suffix`, or else from `path` under `baseUrl`. Without a base address the backend
    /// hands one out.
    void FetchPicture(const std::string& name, const std::string& suffix, const std::string& baseUrl,
                      const std::string& path, ResultCallback<Picture> result, ErrorCallback error);

    void SetFetching(bool fetching) { _isFetching = fetching; }

    /// Which of a feed's lists is for this build's store; empty for a store that has none.
    static std::string StoreKey();

private:
    void AnswerAt(DateTime date, bool bypassCache, const ResultCallback<DateTime>& answer, const ErrorCallback& error);
    bool LoadCacheFile(DateTime date);
    bool Read(const std::string& text);
    void Fail(const ErrorCallback& error, const std::string& message);
    CacheFile File() const;

    BaseBehaviour& _owner;
    const FeedSettings& _settings;
    FeedMessages _messages;
    DateTime _lastUpdateTime;
    bool _isFetching = false;
};

/// The base of a feed's single-instance manager.
template <class Self>
class FeedManager : public SingletonBehaviour<Self>, public ContentFeed {
public:
    FeedSettings settings;

protected:
    FeedManager(FeedSettings defaults, FeedMessages messages)
        : ContentFeed(*this, settings, std::move(messages)), settings(std::move(defaults)) {}

    REFLECT(FeedManager, SingletonBehaviourBase, settings);
};

/// Why the backend cannot be asked now, if it cannot.
std::optional<std::string> WhyBackendIsOutOfReach();

}  // namespace Quillbyte
