/*
 * Stores pairs in one vector and finds them by comparing keys from the front with ==, so keys need
 * neither an order nor a hash. Lookups rest on find: Find turns its result into a pointer, and
 * ValueOr, at and operator[] build on Find, each with its own answer to a missing key. Lookup and
 * erase also take another key type that compares with Key, such as a string_view for a string.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// A small map that keeps its entries in the order they were added. Lookups are linear, and adding or erasing
/// invalidates references, as in a vector. Spelt like the standard containers so that it can stand in for them.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    // Entries are taken as given, with no check for duplicates. If a key is listed twice, lookups
    // see the first entry, while erase removes both.
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    template <class K = Key>
    auto find(const K& key) {
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
    }
    template <class K = Key>
    auto find(const K& key) const {
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
    }
    template <class K = Key>
    bool contains(const K& key) const {
        return find(key) != end();
    }

    /// The value under `key`, or null.
    template <class K = Key>
    Value* Find(const K& key) {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }
    template <class K = Key>
    const Value* Find(const K& key) const {
        // The cast only reuses the other overload, which changes nothing; the result goes out as
        // const again.
        return const_cast<OrderedMap*>(this)->Find(key);
    }
    template <class K = Key>
    Value ValueOr(const K& key, Value fallback = {}) const {
        const Value* found = Find(key);
        return found ? *found : fallback;
    }

    template <class K = Key>
    Value& at(const K& key) {
        if (Value* found = Find(key)) return *found;
        throw std::out_of_range("The map has no such key");
    }
    template <class K = Key>
    const Value& at(const K& key) const {
        return const_cast<OrderedMap*>(this)->at(key);
    }

    // Adds a default Value at the end when the key is missing, so merely reading through it can
    // grow the map and move the other entries.
    Value& operator[](const Key& key) {
        Value* found = Find(key);
        return found ? *found : _entries.emplace_back(key, Value{}).second;
    }

    template <class K = Key>
    bool erase(const K& key) {
        return std::erase_if(_entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
    }
    template <class Predicate>
    void EraseIf(Predicate predicate) {
        std::erase_if(_entries, predicate);
    }

    // Order counts: the same entries added in another order compare as different.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

}  // namespace Engine
