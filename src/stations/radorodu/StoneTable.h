#pragma once

#include <string>
#include <vector>

#include "engine/scene/Prefab.h"
#include "stations/common/Stock.h"
#include "stations/radorodu/Slots.h"

namespace Fizzwick2 {

enum class StoneType { FireStone, IceStone, EarthStone };
REFLECT_ENUM(StoneType, FireStone, IceStone, EarthStone);

/// A bin of one kind of stone, and the slab that a press of the bin lays them out on. A stone keeps its slot until it
/// is served or thrown away.
class StoneTable : public Component, public IGenericButtonDelegate {
public:
    /// The order value of its stones, before they are carved.
    int StoneValue() const;
    bool HasRoom() const { return _slots.FirstFree().has_value(); }
    /// Unlike the shelves of the first venue, a bin hands out stones while it is being restocked, and at no loss.
    bool HasStock() const { return _stock->Count() > 0 || _stock->IsRefilling(); }

    void AddStone();
    Ref<GameObject> SlotPosition(int tableIndex) const { return _stonePositions.at(tableIndex); }
    void FreeTableSlot(int tableIndex) { _slots.Free(tableIndex); }
    /// The outline that holds the slot of a stone that is away on a carver.
    void TogglePlaceholder(bool show, int tableIndex) { _placeholders.at(tableIndex)->SetActive(show); }

    void Check() const override;

private:
    void Awake() override;
    void LoadModule();
    void DidPressButton(GenericButton& /*button*/) override { AddStone(); }

    StoneType _stoneType = StoneType::FireStone;
    Asset<Prefab> _stonePrefab;
    std::vector<Ref<GameObject>> _stonePositions, _placeholders;
    Ref<GenericButton> _button;
    Ref<Stock> _stock;
    /// Covers the slab while the table is locked.
    Ref<GameObject> _cover;

    Slots _slots;

    REFLECT(StoneTable, Component, _stoneType, _stonePrefab, _stonePositions, _placeholders, _button, _stock, _cover);
};

}  // namespace Fizzwick2
