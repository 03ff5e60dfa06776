/*
 * Each frame compares the canvas with the object's own size and scales both axes alike, which
 * keeps the picture's proportions.
 */
#include "ui/widgets/Backdrop.h"

#include "engine/ui/Canvas.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(Backdrop);

void Backdrop::LateUpdate() {
    const Vec2 needed = GetComponentInParent<Canvas>()->Owner()->Size() / Owner()->Size();
    // A canvas of 1000 by 800 over an object of 500 by 500 needs 2 and 1.6, and the larger one
    // covers both directions.
    Owner()->SetLocalScale(std::max({1.0f, needed.x, needed.y}));
}

}  // namespace Fizzwick2
