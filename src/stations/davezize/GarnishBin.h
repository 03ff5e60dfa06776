#pragma once

#include "stations/common/Dispenser.h"
#include "stations/common/Stock.h"
#include "stations/common/Upgrades.h"

namespace Fizzwick2 {

/// A cork or a ribbon on its way to a flask.
class Garnish : public Portion {
    REFLECT(Garnish, Portion);
};

/// The bin of corks, or of ribbons.
class GarnishBin : public Dispenser {
public:
    int Supply() const override { return _stock->Count(); }
    int GarnishValue() const { return _orderValue; }
    void Check() const override;

private:
    void Awake() override;
    void Prepare(Portion& portion) override;
    void Consume() override { _stock->Take(); }
    void LoadModule();

    int _orderValue = 0;
    LevelSprites _dragSprite;
    Ref<Stock> _stock;

    REFLECT(GarnishBin, Dispenser, _orderValue, _dragSprite, _stock);
};

}  // namespace Fizzwick2
