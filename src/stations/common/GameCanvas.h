#pragma once

#include "level/SortingOrderGroup.h"

namespace Fizzwick2 {

/// Makes the Canvas on its object host the interface elements that things in the world register for its group.
class GameCanvas : public Component {
private:
    void Awake() override;

    SortingOrderGroup _layerSorting = SortingOrderGroup::Tooltips;

    REFLECT(GameCanvas, Component, _layerSorting);
};

}  // namespace Fizzwick2
