#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/OrderedMap.h"

// The tables that statistics are kept in, and the two ways of merging them: summing, and keeping the best.

namespace Fizzwick2 {

using CountTable = Engine::OrderedMap<int32_t, uint32_t>;
using AmountTable = Engine::OrderedMap<int32_t, float>;
/// Counts by a kind of trait (gender, race...) and then by its value.
using MasterTable = Engine::OrderedMap<int32_t, CountTable>;
using CountList = std::vector<uint32_t>;

/// Combines each of the given entries with the target's, or copies it when the target has none. Nested tables are
/// merged in the same way.
template <class Value, class Combine>
void MergeTallies(Value& target, const Value& given, Combine combine) {
    if constexpr (std::is_arithmetic_v<Value>) {
        target = combine(target, given);
    } else if constexpr (std::is_same_v<Value, CountList>) {
        target.resize(std::max(target.size(), given.size()));
        std::ranges::transform(target, given, target.begin(), combine);
    } else {
        for (const auto& [key, entry] : given) {
            if (target.contains(key)) {
                MergeTallies(target[key], entry, combine);
            } else {
                target[key] = entry;
            }
        }
    }
}

template <class Tallies>
void AddTallies(Tallies& target, const Tallies& addition) {
    MergeTallies(target, addition, std::plus{});
}

/// A table's entry, or 0 when it has none.
template <class Key, class Value>
Value TallyOf(const Engine::OrderedMap<Key, Value>& table, const std::type_identity_t<Key>& key) {
    const auto found = table.find(key);
    return found != table.end() ? found->second : Value{};
}

}  // namespace Fizzwick2
