/*
 * Turns the backend's news items into articles, counts the unread ones and loads their pictures.
 * Request replaces the usual source of the feed: it asks PlayFabManager for the items and packs
 * them into one JSON text. Ingest reads that same shape back into shared entries, which the list,
 * the count and the thumbnails then work on. Whether an article was read is not kept here but
 * looked up in the device preferences.
 */
#include "online/feeds/PlayFabNewsManager.h"

#include <algorithm>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Preferences.h"
#include "engine/render/Sprite.h"
#include "online/PlainText.h"
#include "online/PlayFabManager.h"
#include "platform/ServiceSettings.h"

namespace Quillbyte {

REGISTER_COMPONENT(PlayFabNewsManager);

namespace {

constexpr int MaxArticles = 10;
constexpr const char* JSON_ROOT = "items";
constexpr const char* NEWS_PREFS_ID_FORMAT = "news_{0}";
constexpr const char* NewsFolder = "/tidewhistle/news";

/// All the articles as one text, each with its date and id added. One that is not a JSON object is left out.
std::string NewsText(const std::vector<Platform::NewsItem>& items) {
    using Json = nlohmann::ordered_json;
    // Articles are collected as finished JSON texts and joined at the end, so one that is skipped
    // leaves no stray comma.
    std::vector<std::string> articles;
    for (const Platform::NewsItem& item : items) {
        // Must come before the parse below, which throws on malformed text; a body that is an
        // array would throw at the assignment of the date.
        if (!JsonValue::Parse(item.body).IsObject()) continue;
        Json article = Json::parse(item.body);
        // The item's own timestamp and id win over fields of the same name in the body.
        article["date"] = item.timestamp.ToString();
        article["id"] = item.id;
        // Invalid UTF-8 is replaced by a substitute character; with the default handler dump would
        // throw and one bad article would cost the whole list.
        articles.push_back(article.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
    // Doubled braces print as single ones: articles a and b give { "items":[a,b]}, and no articles
    // give an empty array, which is still valid JSON.
    return fmt::format(R"({{ "{}":[{}]}})", JSON_ROOT, fmt::join(articles, ","));
}

}  // namespace

PlayFabNewsEntry PlayFabNewsEntry::From(const JsonValue& entry) {
    PlayFabNewsEntry article{.longTitle = entry["title_long"].Localized(),
                             .shortTitle = entry["title_short"].Localized(),
                             .subtitle = entry["subtitle"].Localized(),
                             .body = entry["body"].Localized(),
                             .id = entry["id"].Text(),
                             .date = entry["date"].Text(),
                             .fullImageLink = entry["image_full"].Text(),
                             .thumbnailLink = entry["thumbnail"].Text()};
    // Operators may give just the long title and the full image; the short forms then fall back to
    // them.
    if (article.shortTitle.empty()) article.shortTitle = article.longTitle;
    if (article.thumbnailLink.empty()) article.thumbnailLink = article.fullImageLink;
    const std::string display = entry["display_type"].Text();
    // Any other display type, or none, leaves the article at Default.
    if (display == "banner") article.articleType = PlayFabArticleType::Banner;
    if (display == "preview") article.articleType = PlayFabArticleType::Preview;
    return article;
}

bool PlayFabNewsEntry::IsRead() const {
    // Article 42 is looked up as "news_42"; a text that is no number counts as 0, so the article
    // is unread.
    return PlainText::ParseInt(Runtime::Get<Preferences>().GetString(Format(NEWS_PREFS_ID_FORMAT, id))).value_or(0) !=
           0;
}

PlayFabNewsManager::PlayFabNewsManager()
    : FeedManager({.cacheDirectory = "News", .configFileName = "news.dat"},
                  {.busy = "News Manager has unfinished fetch operation",
                   .inMemory = "Using loaded news data",
                   .cached = "Found cached news data",
                   .fetching = "Fetching news data"}) {}

void PlayFabNewsManager::FetchNewsList(ResultCallback<std::vector<Entry>> result, ErrorCallback error) {
    FetchList([=, this] { Notify(result, _news); }, error);
}

void PlayFabNewsManager::CountNews(ResultCallback<int> countCallback) {
    const auto count = [=](const std::vector<Entry>& news) {
        // Counts the entries whose IsRead gives false: 5 articles of which 2 were read answer 3.
        Notify(countCallback, static_cast<int>(std::ranges::count(news, false, &PlayFabNewsEntry::IsRead)));
    };
    Instance()->FetchNewsList(count, [=](const std::string&) { Notify(countCallback, 0); });
}

void PlayFabNewsManager::FetchThumbnail(const Entry& newsEntry, ResultCallback<Picture> result, ErrorCallback error) {
    const auto keep = [=](const Picture& picture) {
        newsEntry->thumbnail = picture;
        newsEntry->thumbnailSprite = Sprite::FromTexture(picture);
        Notify(result, picture);
    };
    FetchImage(newsEntry->thumbnailLink, keep, error);
}

void PlayFabNewsManager::FetchImage(const std::string& imageLink, ResultCallback<Picture> result, ErrorCallback error) {
    FetchPicture(PlainText::LastSegment(imageLink), "", Platform::ServiceSettings::Get().contentHost + NewsFolder,
                 imageLink, result, error);
}

void PlayFabNewsManager::Request(TextCallback result, ErrorCallback error) {
    PlayFabManager::Instance()->FetchNews(
        MaxArticles, [result](const auto& items) { result(NewsText(items)); }, error);
}

void PlayFabNewsManager::Ingest(const JsonValue& content) {
    _news.clear();
    for (const JsonValue& entry : content[JSON_ROOT].Objects()) {
        // Each ingest makes new entries, so thumbnails fetched for the earlier ones do not carry
        // over.
        _news.push_back(std::make_shared<PlayFabNewsEntry>(PlayFabNewsEntry::From(entry)));
    }
}

}  // namespace Quillbyte
