/*
 * Lays stones out from a bin onto a slab of up to three slots. KindOf maps the table's stone type
 * to its order value, shop keys, unlock level and resting order, which the other methods read.
 * LoadModule opens the slots and the stock once the unlock level is completed.
 */
#include "stations/radorodu/StoneTable.h"

#include "gamedata/Constants.h"
#include "gamedata/common/Require.h"
#include "gamedata/levels/Order.h"
#include "level/LevelSignals.h"
#include "stations/radorodu/Radorodu.h"
#include "stations/radorodu/RuneStone.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(StoneTable);

namespace {

struct StoneKind {
    int value;
    const char *tabletopKey, *binKey;
    int unlockLevelIndex;
    int restingOrder;
};

const StoneKind& KindOf(StoneType type) {
    // The enum's value is the index, so the rows must keep the order of StoneType: IceStone is 1
    // and gets the second row. A type without a row makes at() throw.
    static constexpr std::array<StoneKind, 3> Kinds{{
        {Constants::FIRE_STONE, "firestone_tabletop", "firestone_bin", UnlockLevelIndex::FireStoneTable, 570},
        {Constants::ICE_STONE, "icestone_tabletop", "icestone_bin", UnlockLevelIndex::IceStoneTable, 520},
        {Constants::EARTH_STONE, "earthstone_tabletop", "earthstone_bin", UnlockLevelIndex::EarthStoneTable, 470},
    }};
    return Kinds.at(static_cast<std::size_t>(type));
}

}  // namespace

int StoneTable::StoneValue() const {
    return KindOf(_stoneType).value;
}

void StoneTable::Check() const {
    RequireSize(_stonePositions, Slots::Capacity, "stonePositions");
    RequireSize(_placeholders, Slots::Capacity, "placeholders");
}

void StoneTable::Awake() {
    _button->buttonDelegate = this;
    Receive<LoadModuleSignal>(&StoneTable::LoadModule);
}

void StoneTable::LoadModule() {
    const StoneKind& kind = KindOf(_stoneType);
    // A locked table keeps a space of 0, so FirstFree finds nothing and AddStone returns before it
    // touches the stock.
    if (!Radorodu::HasCompleted(kind.unlockLevelIndex)) return;
    _cover->SetActive(false);
    _slots.Open(Radorodu::ShopItem(kind.tabletopKey).Int(ShopItemAttributeType::PreparationSpace));
    _stock->Open(Radorodu::ShopItem(kind.binKey));
}

void StoneTable::AddStone() {
    const auto slot = _slots.FirstFree();
    if (!slot || !HasStock()) return;

    // Marked before the stone is made; FreeTableSlot with the same index gives it back.
    _slots.Occupy(*slot);
    Instantiate<RuneStone>(_stonePrefab, SlotPosition(*slot))->Initialize(this, *slot, KindOf(_stoneType).restingOrder);
    AudioManager::Get().PlaySFX(Common::AudioId::PlaceTabletop);
    _stock->Take();
}

}  // namespace Fizzwick2
