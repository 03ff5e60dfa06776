/*
 * Keeps the gifts read from the operators' configuration and answers which of them the player can
 * claim on the date the backend gives. Ingest fills the list, and FetchClaimableGifts filters a
 * copy of it once FetchDated hands over that date.
 */
#include "online/feeds/PlayFabGiftManager.h"

#include "online/MinimumVersion.h"

namespace Quillbyte {

REGISTER_COMPONENT(PlayFabGiftManager);

PlayFabGiftManager::PlayFabGiftManager()
    : FeedManager({"Gifts", "Promos", "gifts_config.dat"},
                  {.busy = "Gift Manager has unfinished fetch operation",
                   .inMemory = "Using loaded gift configuration",
                   .cached = "Found cached gift data",
                   .fetching = "Fetching new gift configuration",
                   .missing = "Error parsing gift data.",
                   .timeError = "Error while fetching time for gift items: ",
                   .titleDataError = "Error while fetching title data for gifts: "}) {}

void PlayFabGiftManager::FetchClaimableGifts(ResultCallback<DateTime, std::vector<PlayFabGift>> result,
                                             ErrorCallback error) {
    const auto answer = [=, this](DateTime date) {
        const GiftRecipient recipient{date, _delegate.Get(), Runtime::Use<Platform::Device>()};
        // The filter works on a copy, so _gifts stays whole and a gift that starts tomorrow can
        // still be found by a later fetch.
        std::vector<PlayFabGift> claimableGifts = _gifts;
        std::erase_if(claimableGifts, [&](const PlayFabGift& gift) { return !gift.IsClaimableBy(recipient); });
        Notify(result, date, claimableGifts);
    };
    FetchDated(false, answer, error);
}

void PlayFabGiftManager::Ingest(const JsonValue& content) {
    Print("Ingesting gift data");
    // New content replaces the old list; without this a second ingest would offer the same gifts
    // twice.
    _gifts.clear();
    for (const JsonValue& entry : EntriesForThisVersion(content["gifts"], MissingVersionPart::Fails)) {
        _gifts.push_back(PlayFabGift::From(entry));
    }
}

}  // namespace Quillbyte
