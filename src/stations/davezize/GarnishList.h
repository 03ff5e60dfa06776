#pragma once

#include <string>
#include <vector>

#include "engine/assets/Table.h"
#include "framework/assets/AssetKey.h"

namespace Fizzwick2 {

struct GarnishBinReference : AssetKey {
    std::string binKey;

    REFLECT(GarnishBinReference, AssetKey, binKey);
};

/// The sprites of one garnish, by their names in one atlas: the heap as it shrinks, one in the hand, and its refill
/// sign.
struct GarnishFillReference : AssetKey {
    std::string fullKey;
    std::string halfKey;
    std::string almostKey;
    std::string lastKey;
    std::string dragSpriteKey;
    std::string indicatorSpriteKey;

    REFLECT(GarnishFillReference, AssetKey, fullKey, halfKey, almostKey, lastKey, dragSpriteKey, indicatorSpriteKey);
};

/// The art of a garnish bin at the player's levels.
struct GarnishAsset {
    GarnishBinReference binAsset;
    GarnishFillReference fillAsset;
    AtlasAssetKey coverAsset;
    AtlasAssetKey glowAsset;
};

/// The art of one garnish bin at every level, from level 1.
struct GarnishAssetReference {
    std::vector<GarnishBinReference> binAsset;
    std::vector<GarnishFillReference> fillAsset;
    AtlasAssetKey coverAsset;
    AtlasAssetKey glowAsset;

    GarnishAsset GetGarnishAsset(int binLevel, int garnishLevel) const {
        return {binAsset.at(binLevel - 1), fillAsset.at(garnishLevel - 1), coverAsset, glowAsset};
    }

    REFLECT_RECORD(GarnishAssetReference, binAsset, fillAsset, coverAsset, glowAsset);
};

/// The art of the cork and ribbon bins. Their numbers are the shop's.
struct GarnishList : Table {
    GarnishAssetReference corkAsset;
    GarnishAssetReference ribbonAsset;

    GarnishAsset GetGarnishAsset(int orderValue, int binLevel, int garnishLevel) const;

    void Check() const override;

    REFLECT(GarnishList, Table, corkAsset, ribbonAsset);
};

}  // namespace Fizzwick2
