#pragma once

#include "engine/ui/Label.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// An amount beside the icon of its resource. It hides at 0.
class AmountTag : public Component {
public:
    void SetAmount(int amount);
    /// In red while the player has less.
    void SetPrice(int price, int owned);

private:
    Ref<Label> _amount;

    REFLECT(AmountTag, Component, _amount);
};

}  // namespace Fizzwick2
