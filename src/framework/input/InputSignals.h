#pragma once

#include <string>

namespace Quillbyte {

/// A finger (the mouse is finger -1) and where it is. Each signal below is its own stream.
struct TouchPoint {
    int touchID = 0;
    float x = 0;
    float y = 0;
};

// In screen pixels from the bottom left.
struct TouchBeganSignal : TouchPoint {};
struct TouchMovedSignal : TouchPoint {};
struct TouchEndedSignal : TouchPoint {};
struct TouchCancelledSignal : TouchPoint {};

/// Stop and resume the four signals above. They do not nest.
struct DisableGenericTouches {};
struct EnableGenericTouches {};

}  // namespace Quillbyte

namespace Fizzwick2 {

// In world units, published by the root of a level while its input is unlocked.
struct WorldTouchMovedSignal : Quillbyte::TouchPoint {};
struct WorldTouchEndedSignal : Quillbyte::TouchPoint {};
struct WorldTouchCancelledSignal : Quillbyte::TouchPoint {};

/// Something with a touch category was pressed; a tutorial step may be waiting for it.
struct TouchComponentPressed {
    std::string touchComponentID;
};

}  // namespace Fizzwick2
