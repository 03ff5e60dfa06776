#pragma once

#include "framework/Prelude.h"

namespace Fizzwick2 {

/// The smallest and largest whole amount of a draw, written `[2, 5]`.
struct AmountRange {
    int least = 0;
    int most = 0;

    int Draw() const;

    static AmountRange FromNode(const Node& node);
};

}  // namespace Fizzwick2
