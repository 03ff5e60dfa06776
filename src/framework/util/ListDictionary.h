#pragma once

#include <algorithm>
#include <map>
#include <vector>

namespace Quillbyte {

/// A list of values under each key.
template <class K, class V>
class ListDictionary {
public:
    /// Throws std::out_of_range for a key that has no list.
    std::vector<V>& operator[](const K& key) { return _innerList.at(key); }
    bool Contains(const K& key) const { return _innerList.contains(key); }

    void Add(const K& key, V value) { _innerList[key].push_back(std::move(value)); }
    void Clear() { _innerList.clear(); }
    void Remove(const K& key) { _innerList.erase(key); }

    /// Removes the first equal value, and the key with its last value.
    void Remove(const K& key, const V& value) {
        const auto entry = _innerList.find(key);
        if (entry == _innerList.end()) return;
        auto& values = entry->second;
        if (const auto found = std::ranges::find(values, value); found != values.end()) values.erase(found);
        if (values.empty()) _innerList.erase(entry);
    }

private:
    std::map<K, std::vector<V>> _innerList;
};

}  // namespace Quillbyte
