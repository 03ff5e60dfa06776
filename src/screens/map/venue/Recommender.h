#pragma once

#include <vector>

#include "screens/map/shop/ShopEntry.h"

namespace Fizzwick2 {

/// Picks the one upgrade that the venue screen points at: the first of the designer's list that is still to be made
/// and is unlocked. It never goes back to one that it has passed.
class Recommender {
public:
    Recommender() = default;
    explicit Recommender(std::vector<RecommendedItem> items) : _items(std::move(items)) {}

    void UpdateRecommendedList(const std::vector<ShopEntry>& entries);
    bool Recommends(const ShopEntry& entry) const;

private:
    std::vector<RecommendedItem> _items;
    std::size_t _currentIndex = 0;
    RecommendedItem _recommendedItem;
};

}  // namespace Fizzwick2
