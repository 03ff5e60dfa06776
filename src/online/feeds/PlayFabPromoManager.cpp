/*
 * Keeps the catalogue of offered items and the timed sets that refer to them, and answers which
 * sets are on offer at the backend's date. Ingest rebuilds both; FetchPromoItems refreshes the
 * stored sets once the date arrives and hands out copies of the open ones.
 */
#include "online/feeds/PlayFabPromoManager.h"

#include "online/MinimumVersion.h"

namespace Quillbyte {

REGISTER_COMPONENT(PlayFabPromoManager);

PlayFabPromoManager::PlayFabPromoManager()
    : FeedManager({"Promos", "Promos", "promos_config.dat"},
                  {.busy = "Promo Manager has unfinished fetch operation",
                   .inMemory = "Using loaded promo configuration",
                   .cached = "Found cached promo data",
                   .fetching = "Fetching new promo configuration",
                   .missing = "Error parsing promo data.",
                   .timeError = "Error while fetching time for promo items: ",
                   .titleDataError = "Error while fetching title data for promo items: "}) {}

void PlayFabPromoManager::FetchPromoItems(ResultCallback<DateTime, std::vector<PlayFabPromoItemSet>> result,
                                          ErrorCallback error, bool bypassCache) {
    const auto answer = [=, this](DateTime date) {
        std::vector<PlayFabPromoItemSet> activePromos;
        // Taken by reference, so that the cycle bounds, active items and last shown index are also
        // kept in the stored set.
        for (PlayFabPromoItemSet& set : _availablePromoSets) {
            // The cycle comes first: RefreshItems asks for the items shown between the bounds set
            // here.
            if (!set.RefreshCycle(date, _delegate.Get())) continue;
            set.RefreshItems(_availablePromoItems, _delegate.Get());
            activePromos.push_back(set);
        }
        Notify(result, date, activePromos);
    };
    FetchDated(bypassCache, answer, error);
}

void PlayFabPromoManager::Ingest(const JsonValue& content) {
    Print("Ingesting promo data");
    _availablePromoItems.clear();
    _availablePromoSets.clear();
    for (const JsonValue& entry : content["items"].Objects()) {
        const PlayFabPromoItem item = PlayFabPromoItem::From(entry);
        // If a product id comes twice, the first entry stays and the later one is dropped.
        _availablePromoItems.try_emplace(item.productID, item);
    }
    for (const JsonValue& entry : EntriesForThisVersion(content["sets"], MissingVersionPart::IsSkipped)) {
        _availablePromoSets.push_back(PlayFabPromoItemSet::From(entry));
    }
}

}  // namespace Quillbyte
