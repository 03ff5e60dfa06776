/*
 * Walks the list from the current index to the first item that some entry still has open, and
 * keeps it as the recommendation.
 */
#include "screens/map/venue/Recommender.h"

#include <algorithm>
#include <vector>

namespace Fizzwick2 {

void Recommender::UpdateRecommendedList(const std::vector<ShopEntry>& entries) {
    for (std::size_t index = _currentIndex; index < _items.size(); ++index) {
        const RecommendedItem& item = _items[index];
        const bool isOpen = std::ranges::any_of(entries, [&](const ShopEntry& entry) {
            // An item set at level 2 stays open for entries at levels 0 to 2 and is passed at 3.
            // Recommends is stricter and needs exactly 2.
            return entry.Data().itemKey == item.itemKey && entry.Level() <= item.level && entry.IsUnlocked();
        });
        if (!isOpen) continue;
        _currentIndex = index;
        _recommendedItem = item;
        return;
    }
    _recommendedItem = {};
}

bool Recommender::Recommends(const ShopEntry& entry) const {
    return entry.Data().itemKey == _recommendedItem.itemKey && entry.Level() == _recommendedItem.level;
}

}  // namespace Fizzwick2
