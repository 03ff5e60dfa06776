#pragma once

#include <string>
#include <vector>

#include "framework/assets/AssetKey.h"
#include "gamedata/catalogue/IconSprite.h"
#include "gamedata/catalogue/IconType.h"
#include "gamedata/common/DictionaryList.h"
#include "gamedata/levels/LevelTypes.h"
#include "gamedata/patrons/PatronTypes.h"

namespace Fizzwick2 {

struct IconReference {
    IconType key = IconType::None;
    IconSprite iconSprite;

    REFLECT_RECORD(IconReference, key, iconSprite);
};

/// The icons of resources, rewards and statistics.
struct IconReferenceList : DictionaryList<IconReference, IconType> {
    void Check() const override;

    REFLECT(IconReferenceList, Table, items);
};

/// The term keys by which the screens speak of one type of level.
struct LevelTypeStrings {
    std::string levelKey;
    std::string successLevelKey;
    std::string failLevelKey;
    std::string subObjectiveKey;
    std::string detailsSubOptionKey;

    REFLECT_RECORD(LevelTypeStrings, levelKey, successLevelKey, failLevelKey, subObjectiveKey, detailsSubOptionKey);
};

struct LevelTypeReference {
    LevelType levelType = LevelType::Normal;
    Asset<Sprite> detailsFrameSprite;
    Asset<Sprite> detailsBannerSprite;
    LevelTypeStrings typeStrings;

    REFLECT_RECORD(LevelTypeReference, levelType, detailsFrameSprite, detailsBannerSprite, typeStrings);
};

struct LevelDataReference {
    LevelGoalType key = LevelGoalType::None;
    Asset<Sprite> normalSprite;
    Asset<Sprite> challengeSprite;

    REFLECT_RECORD(LevelDataReference, key, normalSprite, challengeSprite);
};

/// The picture of a level by its goal, and the frame and texts of each type of level.
struct LevelDataReferenceList : DictionaryList<LevelDataReference, LevelGoalType> {
    std::vector<LevelTypeReference> levelTypeReferences;

    const LevelTypeReference& ReferenceForLevelType(LevelType type) const {
        return Expect(FindBy(levelTypeReferences, &LevelTypeReference::levelType, type), "level type");
    }

    void Check() const override;

    REFLECT(LevelDataReferenceList, Table, items, levelTypeReferences);
};

struct LevelDisplayReference {
    LevelDisplayType key = LevelDisplayType::Normal;
    Asset<Sprite> gaugeBG;
    Asset<Sprite> gaugePattern;
    Asset<Sprite> gaugeStroke;
    Asset<Sprite> gaugeBGSmall;
    Asset<Sprite> gaugePatternSmall;
    Asset<Sprite> gaugeStrokeSmall;
    Color textColor{1, 1, 1, 1};

    REFLECT_RECORD(LevelDisplayReference, key, gaugeBG, gaugePattern, gaugeStroke, gaugeBGSmall, gaugePatternSmall,
                   gaugeStrokeSmall, textColor);
};

/// The two looks of a level gauge.
struct LevelGaugeReferenceList : DictionaryList<LevelDisplayReference, LevelDisplayType> {
    REFLECT(LevelGaugeReferenceList, Table, items);
};

/// The card art of a rarity, by sprite names in one atlas.
struct RarityFrameAssetKey : AssetKey {
    std::string frameSpriteKey;
    std::string portraitContainerKey;
    std::string portraitGlowKey;
    std::string portraitGlowMaskKey;
    std::string levelContainerKey;

    REFLECT(RarityFrameAssetKey, AssetKey, frameSpriteKey, portraitContainerKey, portraitGlowKey, portraitGlowMaskKey,
            levelContainerKey);
};

struct PatronRarityInfoReference {
    RarityFrameAssetKey rarityAsset;

    REFLECT_RECORD(PatronRarityInfoReference, rarityAsset);
};

/// The art of a rarity on the patron details screen.
struct PatronRarityDetailReference {
    Asset<Sprite> frameSprite;
    Asset<Sprite> rarityPlate;

    REFLECT_RECORD(PatronRarityDetailReference, frameSprite, rarityPlate);
};

struct PatronRarityReference {
    PatronRarity key = PatronRarity::Common;
    PatronRarityInfoReference infoReference;
    PatronRarityDetailReference detailReference;

    REFLECT_RECORD(PatronRarityReference, key, infoReference, detailReference);
};

/// The badge that starts at a patron level.
struct PatronLevelSpriteReference {
    int level = 1;
    IconSprite iconSprite;

    REFLECT_RECORD(PatronLevelSpriteReference, level, iconSprite);
};

/// The art of each patron rarity, and the badges of patron levels.
struct PatronRarityReferenceList : DictionaryList<PatronRarityReference, PatronRarity> {
    /// By rising level.
    std::vector<PatronLevelSpriteReference> references;

    /// A level below the first badge's gets that badge too.
    const IconSprite& IconSpriteForLevel(int level) const;

    void Check() const override;

    REFLECT(PatronRarityReferenceList, Table, items, references);
};

/// The sprites of one phase of the grill's timer, by their names in one atlas.
struct TimerImageReference : AssetKey {
    std::string iconKey;
    std::string fillKey;
    std::string overlayKey;
    std::string containerKey;
    std::string fillBGKey;

    REFLECT(TimerImageReference, AssetKey, iconKey, fillKey, overlayKey, containerKey, fillBGKey);
};

struct GrillTimerReference {
    TimerImageReference cookReference;
    TimerImageReference burnReference;

    REFLECT_RECORD(GrillTimerReference, cookReference, burnReference);
};

/// The patience bar in one mood.
struct PatienceImageReference : AssetKey {
    std::string topSpriteKey;
    std::string fillSpriteKey;
    float height = 0;

    REFLECT(PatienceImageReference, AssetKey, topSpriteKey, fillSpriteKey, height);
};

/// The pictures of the timers in a level.
struct InGameReferenceList : Table {
    GrillTimerReference grillReference;
    PatienceImageReference happyPatienceReference;
    PatienceImageReference boredPatienceReference;
    PatienceImageReference angryPatienceReference;

    REFLECT(InGameReferenceList, Table, grillReference, happyPatienceReference, boredPatienceReference,
            angryPatienceReference);
};

}  // namespace Fizzwick2
