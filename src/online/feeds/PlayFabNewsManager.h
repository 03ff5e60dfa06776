#pragma once

#include "online/feeds/ContentFeed.h"

namespace Engine {
struct Sprite;
}

namespace Quillbyte {

enum class PlayFabArticleType { Default, Preview, Banner };

struct PlayFabNewsEntry {
    std::string longTitle;
    std::string shortTitle;
    std::string subtitle;
    std::string body;
    PlayFabArticleType articleType = PlayFabArticleType::Default;
    std::string id;
    std::string date;
    std::string fullImageLink;
    std::string thumbnailLink;

    /// Filled by `FetchThumbnail`.
    Picture thumbnail;
    Asset<Sprite> thumbnailSprite;

    static PlayFabNewsEntry From(const JsonValue& entry);
    /// Whatever shows an article sets the device preference "news_<id>" to a number other than 0.
    bool IsRead() const;
};

/// The backend's title news as articles.
class PlayFabNewsManager : public FeedManager<PlayFabNewsManager> {
public:
    using Entry = std::shared_ptr<PlayFabNewsEntry>;

    PlayFabNewsManager();

    void FetchNewsList(ResultCallback<std::vector<Entry>> result, ErrorCallback error = {});
    /// Answers the number of unread articles, as often as the list is answered; an error counts as none.
    static void CountNews(ResultCallback<int> countCallback);
    void FetchThumbnail(const Entry& newsEntry, ResultCallback<Picture> result, ErrorCallback error = {});
    void FetchImage(const std::string& imageLink, ResultCallback<Picture> result, ErrorCallback error = {});

private:
    void Ingest(const JsonValue& content) override;
    bool HasContent() const override { return !_news.empty(); }
    void Request(TextCallback result, ErrorCallback error) override;

    std::vector<Entry> _news;

    REFLECT(PlayFabNewsManager, FeedManager<PlayFabNewsManager>);
};

}  // namespace Quillbyte
