#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "framework/assets/AssetKey.h"
#include "gamedata/common/AmountRange.h"
#include "gamedata/common/DictionaryList.h"
#include "gamedata/common/Resources.h"
#include "gamedata/patrons/PatronTypes.h"

namespace Fizzwick2 {

/// The sprites of a party's setting, by their names in one atlas.
struct PatronPartyAsset : AssetKey {
    std::string tableKey;
    std::string archKey;
    std::string plantKey;

    REFLECT(PatronPartyAsset, AssetKey, tableKey, archKey, plantKey);
};

/// How the screens show a party.
struct PartyDisplayReference {
    // Term keys.
    std::string title;
    std::string description;
    std::string resultsTitle;

    AtlasAssetKey thumbnailAssetKey;
    AtlasAssetKey bannerEmblemAssetKey;
    PatronPartyAsset partyAssets;

    // Copied from the party by `GetDisplayReference`.
    ResourceValues resourceCost;
    PatronPartyType partyType{};
    PartyCostType partyCostType{};

    REFLECT_RECORD(PartyDisplayReference, title, description, resultsTitle, thumbnailAssetKey, bannerEmblemAssetKey,
                   partyAssets);
};

/// The price and the odds of one type of party.
struct PatronPartyData {
    using ByDrawType = OrderedMap<PatronDrawType, float>;

    PatronPartyType key{};
    int patronDrawCount = 0;
    /// The tokens that a known patron brings.
    AmountRange perPatronCoinRange;
    /// The chance of each kind of discovery without luck, from 0 to 1, and how much luck adds to it.
    ByDrawType baseProbabilities;
    ByDrawType luckfactorRatio;
    /// How each kind of draw moves the player's luck.
    ByDrawType luckFactorDrawEffect;
    ResourceValues drawCost;
    PartyCostType costType = PartyCostType::Resources;
    PartyDisplayReference displayReference;

    PartyDisplayReference GetDisplayReference() const;

    REFLECT_RECORD(PatronPartyData, key, patronDrawCount, perPatronCoinRange, baseProbabilities, luckfactorRatio,
                   luckFactorDrawEffect, drawCost, costType, displayReference);
};

struct PatronPartyDataList : DictionaryList<PatronPartyData, PatronPartyType> {
    /// What one point of luck is worth.
    float gachaMultiplier = 0.008f;

    void Check() const override;

    REFLECT(PatronPartyDataList, Table, items, gachaMultiplier);
};

}  // namespace Fizzwick2
