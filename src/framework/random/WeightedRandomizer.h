#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Reflect.h"

namespace Quillbyte {

/// One option of a weighted draw.
template <class T>
struct WeightedItem {
    T item{};
    int weight = 0;

    REFLECT_RECORD(WeightedItem, item, weight);
};

/// Draws one of several options, each as often as its share of the total weight.
template <class T>
class WeightedRandomizer {
public:
    /// An option that is added again gains the weight and keeps its place.
    void AddOption(const T& option, int weight) {
        if (const auto known = std::ranges::find(_options, option, &WeightedItem<T>::item); known != _options.end()) {
            known->weight += weight;
        } else {
            _options.push_back({option, weight});
        }
        _totalWeight += weight;
    }
    void AddItem(const WeightedItem<T>& item) { AddOption(item.item, item.weight); }
    void ClearOptions() { *this = {}; }
    int TotalWeight() const { return _totalWeight; }

    /// A default T when nothing has any weight.
    T GetOne() const { return _totalWeight > 0 ? OptionAt(Engine::Random::Range(0, _totalWeight)) : T{}; }

    /// The option that a number below the total weight selects.
    T OptionAt(int drawValue) const {
        for (const auto& [option, weight] : _options) {
            drawValue -= weight;
            if (drawValue < 0) return option;
        }
        return T{};
    }

private:
    std::vector<WeightedItem<T>> _options;
    int _totalWeight = 0;
};

}  // namespace Quillbyte
