#pragma once

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "gamedata/common/Require.h"
#include "gamedata/shop/ShopData.h"

namespace Fizzwick2 {

/// The shop items, or the furnishings, of one venue.
template <class Item>
class ShopCatalogue {
public:
    using Type = decltype(Item::itemType);
    using Group = AttributeGroup<typename decltype(Item::attributes)::value_type>;

    ShopCatalogue() = default;
    /// Numbers the items by their position and groups their attributes.
    explicit ShopCatalogue(std::vector<Item> items) : _items(std::move(items)) {
        for (int index = 0; Item & item : _items) {
            item.saveIndex = index++;
            Require(Find(item.itemKey) == &item, "two items are called {}", item.itemKey);
            Group& group = _groups[item.itemType];
            for (const auto& attribute : item.attributes) {
                Require(group.AddAttribute(attribute), "{}: the items of its type have {} twice", item.itemKey,
                        EnumName(attribute.type));
            }
        }
    }

    /// In the order of their save indices.
    const std::vector<Item>& Items() const { return _items; }
    int Count() const { return static_cast<int>(_items.size()); }

    /// These three answer null for what the venue does not have.
    const Item* Find(std::string_view key) const { return FindBy(_items, &Item::itemKey, key); }
    const Item* FindBySaveIndex(int saveIndex) const { return FindBy(_items, &Item::saveIndex, saveIndex); }
    const Group* GroupForType(Type type) const {
        const auto found = _groups.find(type);
        return found != _groups.end() ? &found->second : nullptr;
    }

    /// An unknown key reads as the first item's index.
    int SaveIndexForKey(std::string_view key) const {
        const Item* item = Find(key);
        return item ? item->saveIndex : 0;
    }

    std::vector<const Item*> SortedByDisplayOrder() const {
        std::vector<const Item*> sorted;
        for (const Item& item : _items) sorted.push_back(&item);
        std::ranges::stable_sort(sorted, {}, &Item::displayOrder);
        return sorted;
    }

    /// The sum of all levels once everything is fully upgraded.
    int TotalLevels() const {
        int total = 0;
        for (const Item& item : _items) total += item.maxLevel;
        return total;
    }

    static ShopCatalogue FromNode(const Node& node) {
        auto items = Read<std::vector<Item>>(node);
        try {
            return ShopCatalogue(std::move(items));
        } catch (const std::runtime_error& error) {
            node.Fail(error.what());
        }
    }

private:
    std::vector<Item> _items;
    std::map<Type, Group> _groups;
};

}  // namespace Fizzwick2
