#pragma once

#include <vector>

#include "stations/StationSignals.h"
#include "stations/common/Stock.h"
#include "stations/dragdrop/Draggable.h"
#include "stations/dragdrop/DropArea.h"

namespace Fizzwick2 {

class Bottle;

/// A shelf of empty flasks and the table that a tap puts them on.
class BottleMaker : public Component, public IGenericButtonDelegate {
public:
    BottleType Type() const { return _bottleType; }
    /// The places in use; none while the shelf is locked.
    int PreparationSpace() const { return _preparationSpace; }
    Ref<DropArea> GetDropAreaAtIndex(int tableIndex) const { return _places.at(tableIndex); }
    Ref<Bottle> BottleAt(int tableIndex) const;

    /// Puts a flask from the stock in the first free place, if there are both.
    void CreateFlask();
    /// Likewise, but leaves the stock alone. A single flask comes filled with the value.
    void CreateFlaskInstant(int fillValue);
    void FreeBottleSlot(int tableIndex);

private:
    void Awake() override;
    void DidPressButton(GenericButton& /*button*/) override { CreateFlask(); }
    void LoadModule();
    Ref<Bottle> PlaceFlask();

    BottleType _bottleType = BottleType::Single;
    /// Each has a DraggableProxy beside it.
    std::vector<Ref<DropArea>> _places;
    Ref<GenericButton> _bottleButton;
    Ref<Stock> _stock;
    /// Lies over the table while the shelf is locked.
    Ref<GameObject> _cover;

    int _preparationSpace = 0;

    REFLECT(BottleMaker, Component, _bottleType, _places, _bottleButton, _stock, _cover, CreateFlask,
            CreateFlaskInstant);
};

}  // namespace Fizzwick2
