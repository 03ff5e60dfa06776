/*
 * Picks the next touch in the venue of drinks and fish. Prepare tends the grill first, then builds
 * a Drinks for this one decision. Drinks walks the orders by urgency, claims a flask for each
 * drink, and returns the first step it finds. A claimed flask leaves the shared list, so what
 * remains after the walk is free to be cleared away if it blocks a full table.
 */
#include <algorithm>

#include "drive/autoplay/Bartending.h"
#include "gamedata/Constants.h"
#include "stations/davezize/Bottle.h"
#include "stations/davezize/BottleMaker.h"
#include "stations/davezize/GarnishBin.h"
#include "stations/davezize/GrillManager.h"
#include "stations/davezize/TrashBin.h"
#include "stations/davezize/Tub.h"

namespace Drive {
namespace {

using namespace Fizzwick2;
using namespace Constants;

BottleType FlaskFor(int order) {
    return order & SECOND_LAYER_COLORS ? BottleType::Double : BottleType::Single;
}

bool CanBecome(const Bottle& flask, int order) {
    const int held = flask.Contents();
    // The wrong kind of flask, or a single ingredient that the order lacks, rules it out.
    if (flask.Type() != FlaskFor(order) || (held & ~order)) return false;
    const auto isSettled = [&](int layer) { return (held & layer) == (order & layer); };
    // A corked flask must already have its colours right, while an open one may still be short of
    // some.
    if (flask.Type() == BottleType::Single) return !(held & CORK) || isSettled(FIRST_LAYER_COLORS);
    // A layer of a double flask must be empty or complete. If the order's lower layer is 0b011, a
    // double flask holding 0b001 there is refused, though an open single one would do for a lone
    // layer of that kind.
    return (!(held & FIRST_LAYER_COLORS) || isSettled(FIRST_LAYER_COLORS)) &&
           (!(held & SECOND_LAYER_COLORS) || isSettled(SECOND_LAYER_COLORS));
}

Step TakeFromShelf(const Component& station) {
    const auto stock = station.GetComponentInChildren<Stock>();
    if (stock->Count() == 0) return PressRefill(*stock);
    return Gesture::Tap(*stock->GetComponentInChildren<GenericButton>());
}

Step Add(const Dispenser& source, const Bottle& flask) {
    // If the supply is out and no refill is waiting either, there is no step, and the callers'
    // loops try the next source.
    return source.Supply() > 0 ? Gesture::Drag(source, flask) : PressRefill(source);
}

Step PourOneOf(int colors, const Bottle& flask) {
    for (const Ref<Tub>& tub : Scenes::FindAll<Tub>()) {
        if (const Step step = tub->FillValue() & colors ? Add(*tub, flask) : Step()) return step;
    }
    return {};
}

Step Garnish(int missing, const Bottle& flask) {
    for (const Ref<GarnishBin>& bin : Scenes::FindAll<GarnishBin>()) {
        if (const Step step = bin->GarnishValue() & missing ? Add(*bin, flask) : Step()) return step;
    }
    return {};
}

/// Shares the flasks on the tables out among the orders, and finds the first thing that can be done for one.
class Drinks {
public:
    Step Next(const std::vector<int>& orders) {
        for (const int order : orders) {
            if (const Step step = order == FISH ? Step() : Make(order)) return step;
        }
        const auto inTheWay = std::ranges::find_if(_unclaimed, [this](const Ref<Bottle>& flask) {
            // An empty flask is spared, since it suits whichever order next needs its type.
            return flask->Contents() != 0 && std::ranges::count(_fullTables, flask->Type()) > 0;
        });
        return inTheWay == _unclaimed.end() ? Step() : Gesture::Drag(**inTheWay, *Find<TrashBin>());
    }

private:
    /// With a `destination`, the drink is to be poured into that.
    Step Make(int order, Ref<Bottle> destination = nullptr) {
        const Ref<Bottle> flask = Claim(order);
        if (!flask) return Fetch(FlaskFor(order));
        const int missing = order & ~flask->Contents();
        // A finished drink gives no step of its own, but being claimed it is kept from the bin.
        if (missing == 0) return destination ? Gesture::Drag(*flask, *destination) : Step();

        const int lower = missing & FIRST_LAYER_COLORS;
        // The lower layer comes first. The shift brings upper colours down to the bits that tubs
        // and single flasks use: 0b011 << SECOND_LAYER_SHIFT becomes 0b011 again.
        const int colors = lower ? lower : (missing & SECOND_LAYER_COLORS) >> SECOND_LAYER_SHIFT;
        if (colors == 0) return Garnish(missing, *flask);
        const bool needsMixing = flask->Type() == BottleType::Double && Bits(colors) > 1;
        // Two or more colours for a double flask are mixed in a single one and poured over
        // together. The inner call asks for first-layer colours alone, so it gets a single flask
        // and goes no deeper.
        return needsMixing ? Make(colors, flask) : PourOneOf(colors, *flask);
    }

    /// The flask that is furthest along.
    Ref<Bottle> Claim(int order) {
        Ref<Bottle> best;
        for (const Ref<Bottle>& flask : _unclaimed) {
            // On a tie the first flask found is kept.
            if (CanBecome(*flask, order) && (!best || Bits(flask->Contents()) > Bits(best->Contents()))) best = flask;
        }
        std::erase(_unclaimed, best);
        return best;
    }

    Step Fetch(BottleType type) {
        const auto maker = Find<BottleMaker>([type](const BottleMaker& one) { return one.Type() == type; });
        for (int place = 0; place < maker->PreparationSpace(); ++place) {
            if (!maker->BottleAt(place)) return TakeFromShelf(*maker);
        }
        // Noted for Next, which may then throw out an unclaimed flask of this type to make room.
        _fullTables.push_back(type);
        return {};
    }

    std::vector<Ref<Bottle>> _unclaimed = Scenes::FindAll<Bottle>();
    std::vector<BottleType> _fullTables;
};

/// Comes before the drinks, since a fish cooks by itself.
Step TendGrill(int wanted) {
    const auto grill = Find<GrillManager>();
    for (const Ref<Dragon>& dragon : grill->Dragons()) {
        // With two fish ordered and one on a dragon, wanted falls from 2 to 1, so another is
        // fetched if a dragon is free. A burnt one is binned before it could be counted.
        const Ref<Fish> fish = dragon->FishToCook();
        if (!fish) continue;
        if (fish->GetCookStatus() == CookStatus::Burnt) return Gesture::Drag(*fish, *Find<TrashBin>());
        // A cooked fish whose dragon has stopped roasting is not touched again, but still counts
        // towards the orders.
        if (fish->GetCookStatus() == CookStatus::Cooked && dragon->IsRoasting()) return Gesture::Tap(*dragon);
        --wanted;
    }
    return wanted > 0 && grill->FreeDragon() ? TakeFromShelf(*grill) : Step();
}

Step Prepare(const std::vector<int>& orders) {
    // The grill gets the number of fish orders, because Drinks passes over them.
    if (const Step step = TendGrill(static_cast<int>(std::ranges::count(orders, FISH)))) return step;
    return Drinks().Next(orders);
}

const Bartender::Registration Potions({.isAtHome = [] { return static_cast<bool>(Find<GrillManager>()); },
                                       .houseSpecial = RED,
                                       .prepare = Prepare});

}  // namespace
}  // namespace Drive
