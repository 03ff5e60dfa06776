#pragma once

#include "engine/ui/Label.h"
#include "framework/SignalComponent.h"

namespace Fizzwick2 {

/// The player's coins, with a plus that opens the market.
class CoinBar : public BaseDisposable {
public:
    void DidPressPlus();
    void UpdateCoins();

private:
    void Start() override;

    Ref<Label> _coinText;

    REFLECT(CoinBar, BaseDisposable, _coinText, DidPressPlus);
};

}  // namespace Fizzwick2
