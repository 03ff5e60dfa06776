#pragma once

#include "framework/Prelude.h"

namespace Quillbyte {

/// The two families of screen shape that the game is laid out for.
enum class AspectRatio { None, _4x3, _16x9 };
REFLECT_ENUM(AspectRatio, None, _4x3, _16x9);

namespace Device {

/// Whatever is not close to 4:3 counts as 16:9, in either orientation.
inline AspectRatio RatioForSize(Vec2 size) {
    constexpr float FourByThree = 1.3333334f;
    constexpr float Threshold = 0.05f;
    const float ratio = std::max(size.x, size.y) / std::min(size.x, size.y);
    return std::abs(ratio - FourByThree) <= Threshold ? AspectRatio::_4x3 : AspectRatio::_16x9;
}

}  // namespace Device

namespace ScreenHelper {

/// Pixels per inch, with a likely value for a screen that reports none.
inline float PPI() {
    constexpr float DefaultDpi = 160;
    return Screen::Dpi() > 0 ? Screen::Dpi() : DefaultDpi;
}

}  // namespace ScreenHelper

}  // namespace Quillbyte
