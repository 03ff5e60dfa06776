#pragma once

#include "online/feeds/ContentFeed.h"
#include "online/feeds/PlayFabGift.h"

namespace Quillbyte {

/// The gifts that the operators hand out. Claiming them, and remembering that, is the delegate's business.
class PlayFabGiftManager : public FeedManager<PlayFabGiftManager> {
public:
    PlayFabGiftManager();

    void SetDelegate(Ref<IPlayFabGiftDelegate> delegate) { _delegate = delegate; }
    /// Answers the backend's date and what the player can claim then.
    void FetchClaimableGifts(ResultCallback<DateTime, std::vector<PlayFabGift>> result, ErrorCallback error = {});

private:
    void Ingest(const JsonValue& content) override;
    bool HasContent() const override { return !_gifts.empty(); }

    std::vector<PlayFabGift> _gifts;
    Ref<IPlayFabGiftDelegate> _delegate;

    REFLECT(PlayFabGiftManager, FeedManager<PlayFabGiftManager>);
};

}  // namespace Quillbyte
