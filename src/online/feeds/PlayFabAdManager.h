#pragma once

#include "online/feeds/ContentFeed.h"

namespace Quillbyte {

struct PlayFabImageAd {
    std::string id;
    std::string targetURL;
    std::string imagePath;
    DateTime startDate;
    DateTime endDate;
    int priorityWeight = 0;
    Picture image;
};

/// Full-screen picture ads for the maker's other games.
class PlayFabAdManager : public FeedManager<PlayFabAdManager> {
public:
    /// The base address of the pictures: the content server's unless it is given, and the backend's storage if empty.
    std::optional<std::string> cdn;

    PlayFabAdManager();

    /// Answers one of today's ads, drawn by weight, with its picture loaded.
    void FetchImageAd(ResultCallback<PlayFabImageAd> result, ErrorCallback error = {});

private:
    void Ingest(const JsonValue& content) override;
    bool HasContent() const override { return !_imageAds.empty(); }
    std::shared_ptr<PlayFabImageAd> Pick(DateTime date) const;
    void FetchNextImageAd(ResultCallback<PlayFabImageAd> result, ErrorCallback error);

    std::vector<std::shared_ptr<PlayFabImageAd>> _imageAds;

    REFLECT(PlayFabAdManager, FeedManager<PlayFabAdManager>, cdn);
};

}  // namespace Quillbyte
