/*
 * Serves one JSON text from the first source that is fresh enough: memory, then the cache file,
 * then the backend. `FetchList` and `FetchDated` differ in whose date they pass to `AnswerAt`,
 * where both paths meet. They share one busy flag, which is taken on entry and released before any
 * callback hears of success or failure. Pictures go their own way through `FetchPicture`, which
 * does not touch that flag.
 */
#include "online/feeds/ContentFeed.h"

#include "engine/core/Clock.h"
#include "framework/NetworkManager.h"
#include "framework/config/SharedConfiguration.h"
#include "online/CacheFile.h"
#include "online/PlayFabManager.h"
#include "platform/Reachability.h"

namespace Quillbyte {
namespace {

constexpr const char* MalformedMessage = "The content is not a JSON object";

bool IsOnline() {
    return Runtime::Use<Platform::IReachability>().Status() == Platform::NetStatus::NetVerified;
}

}  // namespace

std::optional<std::string> WhyBackendIsOutOfReach() {
    if (!PlayFabManager::Instance()->IsLoggedIn()) return NotLoggedInMessage;
    if (!IsOnline()) return OfflineMessage;
    return std::nullopt;
}

ContentFeed::ContentFeed(BaseBehaviour& owner, const FeedSettings& settings, FeedMessages messages)
    : _owner(owner), _settings(settings), _messages(std::move(messages)) {}

std::string ContentFeed::StoreKey() {
    switch (SharedConfiguration::Instance()->StoreConfiguration()) {
        case StoreType::GooglePlay: return "google_play";
        case StoreType::AmazonApps: return "amazon_store";
        default: return "";
    }
}

void ContentFeed::Request(TextCallback result, ErrorCallback error) {
    const std::string key = _settings.titleDataKey;
    const auto fetched = [=](const Platform::TextMap& data) {
        result(data.contains(key) ? std::optional(data.at(key)) : std::nullopt);
    };
    PlayFabManager::Instance()->FetchTitleData({key}, fetched, error);
}

void ContentFeed::FetchList(ResultCallback<> answer, ErrorCallback error) {
    // The exchange takes the flag and reads its old value in one step. A refused call uses
    // `Notify`, not `Fail`, because the flag belongs to the fetch that is still running.
    if (std::exchange(_isFetching, true)) return Notify(error, _messages.busy);
    AnswerAt(
        Clock::Now(), false, [answer](DateTime) { answer(); }, error);
}

void ContentFeed::FetchDated(bool bypassCache, ResultCallback<DateTime> answer, ErrorCallback error) {
    // This check precedes taking the flag, so returning here leaves nothing to release.
    if (const auto reason = WhyBackendIsOutOfReach()) return Notify(error, *reason);
    if (std::exchange(_isFetching, true)) return Notify(error, _messages.busy);

    const auto fetched = [=, this](DateTime serverTime) {
        AnswerAt(serverTime.ToLocalTime(), bypassCache, answer, error);
    };
    const auto failed = [=, this](const std::string& message) {
        _owner.Print("{}{}", _messages.timeError, message);
        Fail(error, message);
    };
    PlayFabManager::Instance()->FetchTime(Bind(&_owner, fetched), Bind(&_owner, failed));
}

void ContentFeed::AnswerAt(DateTime date, bool bypassCache, const ResultCallback<DateTime>& answer,
                           const ErrorCallback& error) {
    const auto succeed = [=, this] {
        // Released first, so that `answer` can start another fetch or take the flag itself.
        _isFetching = false;
        answer(date);
    };
    if (!bypassCache && HasContent() && (date - _lastUpdateTime).TotalSeconds() <= _settings.dataCacheDuration) {
        _owner.Print(_messages.inMemory);
        return succeed();
    }
    // A hit in the cache file answers at once but does not return: the backend is still asked. A
    // caller must therefore expect a second answer, or an error after a successful one.
    if (!bypassCache && LoadCacheFile(date)) succeed();
    if (const auto reason = WhyBackendIsOutOfReach()) return Fail(error, *reason);

    const auto fetched = [=, this](const std::optional<std::string>& text) {
        // Malformed text fails before the update time and the cache file are touched, so the
        // earlier content stays in use.
        if (text && !Read(*text)) return Fail(error, _messages.missing.empty() ? MalformedMessage : _messages.missing);
        // The time is noted even if the key was absent, so content already in memory counts as
        // fresh for another cache duration.
        _lastUpdateTime = date;
        if (!text) return Fail(_messages.missing.empty() ? nullptr : error, _messages.missing);
        File().WriteObject(*text);
        succeed();
    };
    const auto failed = [=, this](const std::string& message) {
        _owner.Print("{}{}", _messages.titleDataError, message);
        Fail(error, message);
    };
    _owner.Print(_messages.fetching);
    Request(Bind(&_owner, fetched), Bind(&_owner, failed));
}

bool ContentFeed::LoadCacheFile(DateTime date) {
    const auto created = File().CreationTime();
    // The age must be below the duration: with 86400 seconds, a file of 86399 is read and one of
    // 86400 is not.
    if (!created || (date - *created).TotalSeconds() >= _settings.dataCacheDuration) return false;
    if (!Read(File().ReadObject<std::string>().value_or(""))) return false;
    _owner.Print(_messages.cached);
    // Taking the file's own time, not `date`, keeps the memory copy from outliving it: content
    // read from a 20-hour-old file has 4 hours left of a 24-hour duration.
    _lastUpdateTime = *created;
    return true;
}

bool ContentFeed::Read(const std::string& text) {
    const JsonValue content = JsonValue::Parse(text);
    // Text that is not an object never reaches `Ingest`, which would replace the content in
    // memory.
    if (content.IsObject()) Ingest(content);
    return content.IsObject();
}

void ContentFeed::Fail(const ErrorCallback& error, const std::string& message) {
    _isFetching = false;
    Notify(error, message);
}

CacheFile ContentFeed::File() const {
    // The configured directory and file name must be ones that `CacheFile::Named` accepts, since
    // the result is unwrapped unchecked; `FetchPicture` tests it because its names come from
    // callers.
    return CacheFile::Named(_settings.cacheDirectory, _settings.configFileName).value();
}

void ContentFeed::FetchPicture(const std::string& name, const std::string& suffix, const std::string& baseUrl,
                               const std::string& path, ResultCallback<Picture> result, ErrorCallback error) {
    const auto file = CacheFile::Named(_settings.cacheDirectory, name, suffix);
    if (!file) return Notify(error, UnsafeNameMessage);
    // Looked up before the connection is checked, so a cached picture is available offline too.
    if (const Picture cached = file->ReadPicture(TimeSpan::FromSeconds(_settings.imageCacheDuration))) {
        return Notify(result, cached);
    }
    if (!IsOnline()) return Notify(error, OfflineMessage);

    const ResultCallback<Picture> downloaded = Bind(&_owner, [=](const Picture& picture) {
        if (!picture) return Notify(error, NoTextureMessage);
        file->WritePicture(picture);
        Notify(result, picture);
    });
    if (baseUrl.empty()) return PlayFabManager::Instance()->FetchImageContent(path, downloaded, error);
    _owner.Print("Fetching texture: {}/{}", baseUrl, path);
    // No error callback goes along here; a failed load shows as an empty picture, which
    // `downloaded` turns into an error.
    NetworkManager::Instance()->LoadTexture(baseUrl + "/" + path, downloaded);
}

}  // namespace Quillbyte
