/*
 * Moves the material's offset a little each frame, in a routine that runs until its handle is
 * stopped.
 */
#include "ui/widgets/ScrollingPatternBackground.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(ScrollingPatternBackground);
REGISTER_COMPONENT(PatternedBackground);

Routine ScrollingPatternBackground::Scroll(Vec2 scrollVector) {
    while (true) {
        // Scaled by the frame's time, so a vector of 0.5 moves half a tile a second at any frame
        // rate.
        _target->GetMaterial().offset += scrollVector * Time::Delta();
        co_await NextFrame();
    }
}

}  // namespace Fizzwick2
