/*
 * Picks the art of a cork or ribbon bin by upgrade level, and checks that the tables cover the
 * levels.
 */
#include "stations/davezize/GarnishList.h"

#include "gamedata/Constants.h"
#include "gamedata/common/Require.h"

namespace Fizzwick2 {

REGISTER_TABLE(GarnishList);

GarnishAsset GarnishList::GetGarnishAsset(int orderValue, int binLevel, int garnishLevel) const {
    return (orderValue == Constants::CORK ? corkAsset : ribbonAsset).GetGarnishAsset(binLevel, garnishLevel);
}

// Levels start at 1, so level 2 reads index 1. A list shorter than the highest level would make
// at() throw.
void GarnishList::Check() const {
    for (const GarnishAssetReference* garnish : {&corkAsset, &ribbonAsset}) {
        RequireSize(garnish->binAsset, Constants::VENUEITEMS_MAXLEVEL, "binAsset");
        RequireSize(garnish->fillAsset, Constants::VENUEITEMS_MAXLEVEL, "fillAsset");
    }
}

}  // namespace Fizzwick2
