#pragma once

#include <algorithm>
#include <concepts>
#include <type_traits>

namespace Quillbyte {

/// Limits for the unsigned counters of saves and statistics. The first argument gives the type.
namespace QuillMath {

template <std::unsigned_integral T>
constexpr T Min(T x, std::type_identity_t<T> y) {
    return std::min(x, y);
}

template <std::unsigned_integral T>
constexpr T Max(T x, std::type_identity_t<T> y) {
    return std::max(x, y);
}

/// Unlike std::clamp it accepts crossed limits, and then gives the lower one.
template <std::unsigned_integral T>
constexpr T Clamp(T x, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return Max(Min(x, high), low);
}

}  // namespace QuillMath

namespace MathHelper {

/// Whether a value lies between two limits that come in either order.
constexpr bool Contains(float toDetermine, float a, float b) {
    return std::min(a, b) <= toDetermine && toDetermine <= std::max(a, b);
}

}  // namespace MathHelper

}  // namespace Quillbyte
