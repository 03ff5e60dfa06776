/*
 * Translates an order value into the sprites that draw it. FillList finds the entry for a mixture
 * of colours, and BottleList splits the value into layers and adds glass, cork and ribbon at the
 * given upgrade levels.
 */
#include "stations/davezize/BottleList.h"

#include "gamedata/Constants.h"
#include "gamedata/common/Lookup.h"
#include "stations/davezize/Davezize.h"

namespace Fizzwick2 {

REGISTER_TABLE(FillList);
REGISTER_TABLE(BottleList);

using namespace Constants;

const EssenceFill* FillList::FillForKey(int orderValue) const {
    // The mask lets callers pass a whole order value, garnishes included.
    return FindBy(_fills, &EssenceFill::fillValue, orderValue & FIRST_LAYER_COLORS);
}

void FillList::Check() const {
    // The colours are bits, so 1 to 7 covers each mixture. A gap would hand BottleAnimation::Fill
    // a null entry.
    for (int value = 1; value <= FIRST_LAYER_COLORS; ++value) {
        Require(std::ranges::count(_fills, value, &EssenceFill::fillValue) == 1,
                "every fillValue from 1 to 7 needs exactly one entry");
    }
}

BottleLevels BottleLevels::Current(BottleType type) {
    return {.bottle = DavezizeItem(type == BottleType::Single ? "single_bottle" : "double_bottle").Level(),
            .cork = DavezizeItem("cork").Level(),
            .ribbon = DavezizeItem("ribbon").Level()};
}

BottleAsset BottleList::GetBottleAsset(BottleType type, int orderValue, BottleLevels levels) const {
    const bool isSingle = type == BottleType::Single;
    const Glass& glass = isSingle ? _singleBottleAsset : _doubleBottleAsset;
    BottleAsset asset{.empty = glass.empty, .outline = glass.outline.At(levels.bottle)};
    if (const EssenceFill* fill = Fills().FillForKey(orderValue)) asset.lower = isSingle ? fill->single : fill->lower;
    // Shifting brings the upper bulb's colours down to where FillForKey looks. With no colours
    // there, the upper sprite stays null.
    if (const EssenceFill* fill = Fills().FillForKey(orderValue >> SECOND_LAYER_SHIFT)) asset.upper = fill->upper;
    if (orderValue & CORK) asset.cork = _corks.At(levels.cork);
    if (orderValue & RIBBON) asset.ribbon = _ribbons.At(levels.ribbon);
    return asset;
}

}  // namespace Fizzwick2
