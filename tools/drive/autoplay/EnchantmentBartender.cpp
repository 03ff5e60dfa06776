/*
 * Picks the next touch in the venue of stones and scrolls. Prepare first sees to the bare sigil
 * table and to a carver that can be stopped, then builds an Enchantments for this one decision,
 * and lays in a spare stone if that finds nothing. Enchantments walks the orders by urgency; what
 * one order claims leaves the lists, so a later order cannot count on it too. The walk also notes
 * what stood in the way, and the clearing that follows relies on those notes.
 */
#include "drive/autoplay/Bartending.h"
#include "stations/radorodu/RadoroduTrashBin.h"
#include "stations/radorodu/RuneCarver.h"
#include "stations/radorodu/RuneStone.h"
#include "stations/radorodu/ScrollStations.h"
#include "stations/radorodu/SigilTable.h"
#include "stations/radorodu/StoneTable.h"

namespace Drive {
namespace {

using namespace Fizzwick2;
using namespace Constants;

/// Its value once the carver that it lies on has finished.
int Promised(const RuneStone& stone) {
    // A rune still being carved counts as done, or the order would claim another stone and begin
    // the same work twice.
    return stone.GetOrderValue() | (stone.AssignedCarver() ? stone.AssignedCarver()->PatternValue() : 0);
}

Step TakeFromBin(const StoneTable& table) {
    if (!table.HasStock()) return PressRefill(table);
    return Gesture::Tap(*table.GetComponentInChildren<GenericButton>());
}

Step Trash(const Component& item) {
    return Gesture::Drag(item, *Find<RadoroduTrashBin>());
}

/// Shares the stones and scrolls out among the orders, and finds the first thing that can be done for one.
class Enchantments {
public:
    Step Next(const std::vector<int>& orders) {
        for (const int order : orders) {
            // An order with nothing to do at the moment gives no step but keeps its claims, and
            // the next order is tried.
            if (const Step step = order & SCROLL ? MakeScroll(order & SIGILS) : MakeStone(order)) return step;
        }
        // Clearing has to wait until the whole loop has run, since until then a later order might
        // still claim what looks left over.
        if (const Step step = ClearStones()) return step;
        return ClearScrolls();
    }

private:
    Step MakeStone(int order) {
        const Ref<RuneStone> stone = ClaimStone(order);
        if (!stone) {
            const auto table = Find<StoneTable>([order](const StoneTable& one) { return one.StoneValue() & order; });
            if (table->HasRoom()) return TakeFromBin(*table);
            _fullTables |= table->StoneValue();
            return {};
        }
        // This leaves out the carver's promise, so a rune in progress is still missing here; the
        // check for an assigned carver below keeps the stone where it is. With an order of 0b0111
        // and a stone of 0b0001, missing is 0b0110, and a free carver of 0b0010 will do.
        const int missing = order & ~stone->GetOrderValue();
        const auto carver = Find<RuneCarver>(
            [missing](const RuneCarver& one) { return !one.IsOccupied() && one.PatternValue() & missing; });
        return carver && !stone->AssignedCarver() ? Gesture::Drag(*stone, *carver) : Step();
    }

    /// The stone that is furthest along.
    Ref<RuneStone> ClaimStone(int order) {
        Ref<RuneStone> best;
        for (const Ref<RuneStone>& stone : _stones) {
            // One bit that the order lacks rules a stone out, as runes are not taken off. For an
            // order of 0b0111, 0b1001 is refused and 0b0011 beats 0b0001; a tie keeps the first.
            if (!(Promised(*stone) & ~order) && (!best || Bits(Promised(*stone)) > Bits(Promised(*best)))) best = stone;
        }
        std::erase(_stones, best);
        return best;
    }

    Step ClearStones() const {
        for (const Ref<RuneStone>& stone : _stones) {
            const int value = stone->GetOrderValue();
            // Thrown away only if its table is full, an order needed that table, and it is already
            // carved. A plain stone stays, as it can still become whatever its kind allows.
            if (value & _fullTables && value & RUNES && !stone->AssignedCarver()) return Trash(*stone);
        }
        return {};
    }

    Step MakeScroll(int sigils) {
        const auto made = std::ranges::find_if(_scrolls, [this, sigils](const Ref<Scroll>& scroll) {
            // Only the sigils are compared, so a scroll that is still curing is claimed as well
            // and no second one is begun.
            return scroll != _wet && (scroll->GetOrderValue() & SIGILS) == sigils;
        });
        if (made != _scrolls.end()) {
            _scrolls.erase(made);
            return {};
        }
        _isScrollWanted = true;
        const int printed = _wet->GetOrderValue() & SIGILS;
        // One sigil too many spoils the wet scroll for this order: printed 0b011 against a wanted
        // 0b001 leaves 0b010.
        if (_isWetClaimed || (printed & ~sigils)) return {};

        // A blank one is left to a later order if this one's squids are all resting.
        _isWetClaimed = printed != 0;
        // With 0b011 wanted and 0b001 printed, the mask is 0b010. Once everything is printed the
        // mask is 0, no squid matches, and the scroll goes on to the oven.
        const auto squid = Find<SigilSquid>(
            [&](const SigilSquid& one) { return one.IsReady() && one.SigilValue() & sigils & ~printed; });
        if (squid) return Gesture::Tap(*squid);
        if (printed != sigils) return {};
        _isOvenFull = !_oven->HasRoom();
        return _isOvenFull ? Step() : Gesture::Drag(*_wet, *_oven);
    }

    Step ClearScrolls() const {
        // An order lacks a scroll and none has claimed the wet one, so it gives way to a new one.
        if (_isScrollWanted && !_isWetClaimed && _wet->CanDrag()) return Trash(*_wet);
        if (!_isOvenFull) return {};
        for (const Ref<Scroll>& scroll : _scrolls) {
            // Claimed scrolls have left the list, so what is moved out of the oven here is not one
            // that an open order counts on.
            if (scroll->Status() != ScrollStatus::Curing || !scroll->IsCured()) continue;
            const auto stand = Find<ScrollTable>();
            return stand->HasRoom() ? Gesture::Drag(*scroll, *stand) : Trash(*scroll);
        }
        return {};
    }

    /// Those that no order has claimed.
    std::vector<Ref<RuneStone>> _stones = Scenes::FindAll<RuneStone>();
    std::vector<Ref<Scroll>> _scrolls = Scenes::FindAll<Scroll>();
    // Prepare lays a scroll before it builds this class, so there is one to read here.
    Ref<Scroll> _wet = Find<SigilTable>()->CurrentScroll();
    Ref<CuringStation> _oven = Find<CuringStation>();
    int _fullTables = 0;
    bool _isScrollWanted = false;
    bool _isWetClaimed = false;
    bool _isOvenFull = false;
};

/// A wet scroll that went to a patron leaves the sigil table bare until the bin gives another.
Step LayScroll() {
    const auto bin = Find<ScrollBin>();
    if (const Step step = PressRefill(*bin)) return step;
    return Gesture::Tap(*bin);
}

Step Prepare(const std::vector<int>& orders) {
    // Must come first, because Enchantments reads the current scroll without a test.
    if (!Find<SigilTable>()->CurrentScroll()) return LayScroll();
    if (const auto carver = Find<RuneCarver>([](const RuneCarver& one) { return one.CanStopCarve(); })) {
        return Gesture::Tap(*carver->GetComponentInChildren<RuneRaven>());
    }
    if (const Step step = Enchantments().Next(orders)) return step;
    // Asks for stock as well as room, so idle time never goes into a refill here.
    const auto table = Find<StoneTable>([](const StoneTable& one) { return one.HasRoom() && one.HasStock(); });
    return table ? TakeFromBin(*table) : Step();
}

const Bartender::Registration Enchanter({.isAtHome = [] { return Find<SigilTable>() && Find<Scroll>(); },
                                         .houseSpecial = SCROLL | GUTS_SIGIL,
                                         .prepare = Prepare});

}  // namespace
}  // namespace Drive
