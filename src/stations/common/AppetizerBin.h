#pragma once

#include <optional>

#include "stations/common/Dispenser.h"
#include "stations/common/StockRenderer.h"
#include "stations/common/Upgrades.h"

namespace Fizzwick2 {

/// The snacks that any waiting patron takes. They come out of the venue's saved store, unless the bin has a free
/// stock of its own, and there is no restocking them in a level.
class AppetizerBin : public Dispenser {
public:
    int Supply() const override { return _stock; }

private:
    void Awake() override;
    void Prepare(Portion& portion) override;
    void Consume() override;
    void LoadModule();
    void SetStock(int stock);
    void SettleUp();
    void TopUp(int venue);

    int _venueIndex = 0;
    std::string _shopItem;
    /// What it starts every level with, in place of the saved store.
    std::optional<int> _freeStock;
    LevelSprites _appetizerSprite;
    Ref<StockRenderer> _renderer;
    /// Shown while the bin is locked. Optional.
    Ref<GameObject> _lock;

    int _stock = 0;
    /// Eaten, and not yet taken off the saved store.
    int _used = 0;

    REFLECT(AppetizerBin, Dispenser, _venueIndex, _shopItem, _freeStock, _appetizerSprite, _renderer, _lock);
};

}  // namespace Fizzwick2
