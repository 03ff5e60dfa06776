#pragma once

#include <string>
#include <vector>

#include "engine/assets/Table.h"
#include "framework/assets/AssetKey.h"

namespace Fizzwick2 {

// Each of these names an atlas and some sprites in it.

struct GrillReference : AssetKey {
    std::string grillKey;
    std::string grillCoverKey;

    REFLECT(GrillReference, AssetKey, grillKey, grillCoverKey);
};

struct GrillNetReference : AssetKey {
    std::string netBackKey;
    std::string netFrontKey;
    std::string netBorderBackKey;
    std::string netBorderFrontKey;

    REFLECT(GrillNetReference, AssetKey, netBackKey, netFrontKey, netBorderBackKey, netBorderFrontKey);
};

struct GrillFishReference : AssetKey {
    std::string fishFullKey;
    std::string fishHalfKey;
    std::string fishAlmostKey;
    std::string fishLastKey;

    REFLECT(GrillFishReference, AssetKey, fishFullKey, fishHalfKey, fishAlmostKey, fishLastKey);
};

struct GrillFixedReference : AssetKey {
    std::string indicatorKey;
    std::string glowKey;

    REFLECT(GrillFixedReference, AssetKey, indicatorKey, glowKey);
};

struct PedestalAsset : AssetKey {
    std::string firstPedestal;
    std::string secondPedestal;
    std::string thirdPedestal;

    REFLECT(PedestalAsset, AssetKey, firstPedestal, secondPedestal, thirdPedestal);
};

struct FishAsset : AssetKey {
    std::string rawKey;
    std::string cookedKey;
    std::string burntKey;
    /// The frames of the toss.
    std::vector<std::string> animationListKeys;

    REFLECT(FishAsset, AssetKey, rawKey, cookedKey, burntKey, animationListKeys);
};

/// The art of the grill and its basket at the player's levels.
struct GrillAsset {
    GrillReference grillReference;
    GrillNetReference grillNetReference;
    GrillFishReference grillFishReference;
    AtlasAssetKey grillFullCoverAsset;
    GrillFixedReference grillFixedReference;
};

/// The same at every level, from level 1.
struct GrillAssetReference {
    std::vector<GrillReference> grillReference;
    std::vector<GrillNetReference> grillNetReference;
    std::vector<GrillFishReference> grillFishReference;
    AtlasAssetKey fullCoverAsset;
    GrillFixedReference fixedReference;

    REFLECT_RECORD(GrillAssetReference, grillReference, grillNetReference, grillFishReference, fullCoverAsset,
                   fixedReference);
};

/// The art of the grill, its fish and the dragons' pedestals. Their numbers are the shop's.
struct GrillList : Table {
    GrillAssetReference grillAsset;
    std::vector<FishAsset> fishAssets;
    std::vector<PedestalAsset> pedestalAssets;

    GrillAsset GetGrillAsset(int grillLevel, int fishBasketLevel, int fishLevel) const;
    const FishAsset& GetFishAsset(int fishLevel) const { return fishAssets.at(fishLevel - 1); }
    const PedestalAsset& GetPedestalAsset(int dragonLevel) const { return pedestalAssets.at(dragonLevel - 1); }

    void Check() const override;

    REFLECT(GrillList, Table, grillAsset, fishAssets, pedestalAssets);
};

}  // namespace Fizzwick2
