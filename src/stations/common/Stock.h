#pragma once

#include <vector>

#include "stations/common/Refillable.h"
#include "stations/common/StockRenderer.h"
#include "ui/audio/AudioId.h"

namespace Fizzwick2 {

struct Upgrade;

/// The supply of a shelf, bin or basket. It is taken down one by one, and once empty restocks over time at a press
/// of its refill control, or by itself under a stock manager. Until it is opened it is locked: empty for good.
class Stock : public Component, public IRefillable {
public:
    /// Fills it, by the shop item's StockQuantity and RestockTime and a worker's mastery.
    void Open(const Upgrade& container);

    /// Nothing counts until a restock is over.
    int Count() const { return _count; }
    int Capacity() const { return _maxStock; }
    bool IsRefilling() const { return _refillRoutine.IsRunning(); }
    /// Does nothing when it is empty.
    void Take();
    void DidPressRefill() override;

    /// The last one was taken, and it is up to the player to restock.
    Event<> RanEmpty;

    void Check() const override;

private:
    void Awake() override;
    void SetCount(int count);
    Routine Restock();

    Ref<Refillable> _refillable;
    Ref<StockRenderer> _renderer;
    /// Shown until it is opened. Optional.
    Ref<GameObject> _lock;
    /// Active only while there is something to take. Optional.
    Ref<GameObject> _button;
    /// After one, two and three thirds of a restock.
    std::vector<Common::AudioId> _restockSounds;

    int _count = 0;
    int _maxStock = 0;
    float _restockTime = 0;
    RoutineHandle _refillRoutine;

    REFLECT(Stock, Component, _refillable, _renderer, _lock, _button, _restockSounds);
};

}  // namespace Fizzwick2
