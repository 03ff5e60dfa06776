#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"

namespace Common {

/// A map that turns itself into two parallel lists and back, for formats that have no maps.
template <class TKey, class TValue>
struct Texter : Engine::OrderedMap<TKey, TValue> {
    void PreSerialization() {
        Engine::Log::Info("Pre Serialization");
        k.clear();
        v.clear();
        for (const auto& [key, value] : *this) {
            Engine::Log::Info("Pair : {} {}", key, value);
            k.push_back(key);
            v.push_back(value);
        }
    }

    /// Throws when the lists differ in length or a key is repeated.
    void PostDeserialization() {
        Engine::Log::Info("Post Deserialization");
        this->clear();
        if (k.size() != v.size()) {
            throw std::runtime_error(
                fmt::format("there are {0} keys and {1} values after deserialization. Make sure that both key and "
                            "value types are serializable.",
                            k.size(), v.size()));
        }
        for (std::size_t i = 0; i < k.size(); ++i) {
            if (this->contains(k[i])) throw std::runtime_error(fmt::format("the key {} is repeated", k[i]));
            (*this)[k[i]] = v[i];
        }
        k.clear();
        v.clear();
    }

    std::vector<TKey> k;
    std::vector<TValue> v;
};

using TexterExt = Texter<int, int>;

}  // namespace Common
