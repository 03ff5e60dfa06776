#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "framework/util/Assertion.h"

namespace Fizzwick2 {

/// Lists in the save grow to reach whatever index is asked for, even by a read, so a bad index must not get that far.
inline size_t SavedIndex(int index) {
    Assertion::Assert(index >= 0, "Index must be greater than or equal to 0");
    Assertion::Assert(index <= std::numeric_limits<uint16_t>::max(), "Index must fit in 16 bits");
    return static_cast<size_t>(index);
}

inline uint16_t ClampTo16Bits(int64_t value, uint16_t maximum = std::numeric_limits<uint16_t>::max()) {
    return static_cast<uint16_t>(std::clamp<int64_t>(value, 0, maximum));
}

/// A saved amount that cannot be negative, with what is no number at all taken as nothing.
template <class T>
T NonNegative(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return 0;
    }
    return std::max<T>(value, 0);
}

template <class T>
void PadTo(std::vector<T>& list, size_t length, const std::type_identity_t<T>& filler = {}) {
    if (list.size() < length) list.resize(length, filler);
}

/// The element at `index`, after appending `filler` until there is one.
template <class T>
T& GrowingAt(std::vector<T>& list, int index, const std::type_identity_t<T>& filler = {}) {
    PadTo(list, SavedIndex(index) + 1, filler);
    return list[index];
}

/// Whether any element is other than a new one.
template <class T>
bool HoldsAny(const std::vector<T>& list) {
    return std::ranges::any_of(list, [](const T& element) { return element != T{}; });
}

template <class T>
void AppendOnce(std::vector<T>& list, const std::type_identity_t<T>& element) {
    if (std::ranges::find(list, element) == list.end()) list.push_back(element);
}

}  // namespace Fizzwick2
