#pragma once

#include <vector>

#include "engine/assets/Table.h"
#include "framework/Prelude.h"
#include "gamedata/common/Lookup.h"

namespace Fizzwick2 {

/// A table whose entries are looked up by their `key` field. Of two entries with one key, the later counts.
template <class T, class K>
struct DictionaryList : Table {
    std::vector<T> items;

    /// Null when no entry has the key.
    const T* ObjectForKey(K key) const { return FindBy(items, &T::key, key); }
    bool ContainsKey(K key) const { return ObjectForKey(key) != nullptr; }
};

}  // namespace Fizzwick2
