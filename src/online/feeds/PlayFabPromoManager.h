#pragma once

#include "online/feeds/ContentFeed.h"
#include "online/feeds/PlayFabPromo.h"

namespace Quillbyte {

/// The operators' timed offers. What the player has seen and bought is the delegate's to know.
class PlayFabPromoManager : public FeedManager<PlayFabPromoManager> {
public:
    PlayFabPromoManager();

    void SetDelegate(Ref<IPlayFabPromoDelegate> delegate) { _delegate = delegate; }
    const PromoCatalogue& AvailablePromoItems() const { return _availablePromoItems; }
    /// Answers the backend's date and the sets that are on offer then.
    void FetchPromoItems(ResultCallback<DateTime, std::vector<PlayFabPromoItemSet>> result, ErrorCallback error = {},
                         bool bypassCache = false);

private:
    void Ingest(const JsonValue& content) override;
    bool HasContent() const override { return !_availablePromoSets.empty(); }

    PromoCatalogue _availablePromoItems;
    std::vector<PlayFabPromoItemSet> _availablePromoSets;
    Ref<IPlayFabPromoDelegate> _delegate;

    REFLECT(PlayFabPromoManager, FeedManager<PlayFabPromoManager>);
};

}  // namespace Quillbyte
