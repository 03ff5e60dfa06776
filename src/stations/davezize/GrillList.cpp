/*
 * Gathers the grill's art from lists indexed by level, and checks that each list has one entry per
 * level.
 */
#include "stations/davezize/GrillList.h"

#include "gamedata/Constants.h"
#include "gamedata/common/Require.h"

namespace Fizzwick2 {

REGISTER_TABLE(GrillList);

// The three levels are independent: grill 3, basket 1 and fish 2 read indexes 2, 0 and 1. The
// cover and fixed sprites are shared by all levels, and at() throws for level 0.
GrillAsset GrillList::GetGrillAsset(int grillLevel, int fishBasketLevel, int fishLevel) const {
    return {grillAsset.grillReference.at(grillLevel - 1), grillAsset.grillNetReference.at(fishBasketLevel - 1),
            grillAsset.grillFishReference.at(fishLevel - 1), grillAsset.fullCoverAsset, grillAsset.fixedReference};
}

void GrillList::Check() const {
    constexpr int Levels = Constants::VENUEITEMS_MAXLEVEL;
    RequireSize(grillAsset.grillReference, Levels, "grillReference");
    RequireSize(grillAsset.grillNetReference, Levels, "grillNetReference");
    RequireSize(grillAsset.grillFishReference, Levels, "grillFishReference");
    RequireSize(fishAssets, Levels, "fishAssets");
    RequireSize(pedestalAssets, Levels, "pedestalAssets");
}

}  // namespace Fizzwick2
