/*
 * Draws one ad at random by weight from those running now and answers once its picture is there.
 * The base feed supplies the list, `Pick` chooses from it, and a picture that was loaded before is
 * reused. Ads are held by shared pointers, so a download keeps its ad alive even if `Ingest`
 * replaces the list meanwhile.
 */
#include "online/feeds/PlayFabAdManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "platform/ServiceSettings.h"

namespace Quillbyte {

REGISTER_COMPONENT(PlayFabAdManager);

PlayFabAdManager::PlayFabAdManager()
    : FeedManager({"Interstitials", "ImageAds", "ads_config.dat"}, {.busy = "Ad Manager has unfinished fetch operation",
                                                                    .inMemory = "Using loaded ad data",
                                                                    .cached = "Found cached ad data",
                                                                    .fetching = "Fetching new ad data",
                                                                    .missing = "Failed to get title data."}) {}

void PlayFabAdManager::FetchImageAd(ResultCallback<PlayFabImageAd> result, ErrorCallback error) {
    FetchList([=, this] { FetchNextImageAd(result, error); }, error);
}

void PlayFabAdManager::FetchNextImageAd(ResultCallback<PlayFabImageAd> result, ErrorCallback error) {
    const auto ad = Pick(Clock::Now());
    if (!ad) return Notify(error, "Failed to select an image ad.");
    if (ad->image) return Notify(result, *ad);

    const auto loaded = [=, this](const Picture& picture) {
        SetFetching(false);
        ad->image = picture;
        Notify(result, *ad);
    };
    const auto failed = [=, this](const std::string& message) {
        SetFetching(false);
        Notify(error, message);
    };
    // `FetchList` released the busy flag before answering, so it is taken again for the download.
    // It must be set before `FetchPicture`, which may answer from its cache, and both callbacks
    // must clear it, or later fetches would be refused as busy.
    SetFetching(true);
    FetchPicture(ad->id, ".png", cdn.value_or(Platform::ServiceSettings::Get().contentHost), ad->imagePath, loaded,
                 Bind(this, failed));
}

std::shared_ptr<PlayFabImageAd> PlayFabAdManager::Pick(DateTime date) const {
    const auto weightOf = [date](const PlayFabImageAd& ad) {
        return date >= ad.startDate && date <= ad.endDate ? std::max(ad.priorityWeight, 0) : 0;
    };
    // Summed in 64 bits so that large weights cannot overflow, then capped to what the draw can
    // take.
    std::int64_t totalWeight = 0;
    for (const auto& ad : _imageAds) totalWeight += weightOf(*ad);

    int draw = Random::Range(0, static_cast<int>(std::min<std::int64_t>(totalWeight, std::numeric_limits<int>::max())));
    for (const auto& ad : _imageAds) {
        // With weights 3, 0 and 2, a draw of 3 becomes 0, stays 0, then falls to -2, which picks
        // the third ad. A weight of 0 never takes the draw below zero, so ads that are out of date
        // or have no weight are not chosen.
        if ((draw -= weightOf(*ad)) < 0) return ad;
    }
    return nullptr;
}

void PlayFabAdManager::Ingest(const JsonValue& content) {
    _imageAds.clear();
    for (const JsonValue& entry : content[StoreKey()].Objects()) {
        // A missing start date means the ad has already begun, but a missing end date or weight
        // keeps it from being drawn.
        _imageAds.push_back(std::make_shared<PlayFabImageAd>(
            PlayFabImageAd{.id = entry["id"].Text(),
                           .targetURL = entry["target_url"].Text(),
                           .imagePath = entry["image"].ForAssetTier(),
                           .startDate = entry["start_date"].Date().value_or(DateTime::MinValue()),
                           .endDate = entry["end_date"].Date().value_or(DateTime::MinValue()),
                           .priorityWeight = entry["weight"].Int().value_or(0)}));
    }
}

}  // namespace Quillbyte
