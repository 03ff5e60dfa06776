#pragma once

#include "framework/Prelude.h"

namespace Fizzwick2 {

/// Scales its object up, and never down, until it covers its canvas.
class Backdrop : public Component {
    void LateUpdate() override;

    REFLECT(Backdrop, Component);
};

}  // namespace Fizzwick2
