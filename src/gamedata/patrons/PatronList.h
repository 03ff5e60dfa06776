#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Table.h"
#include "engine/scene/Prefab.h"
#include "framework/assets/AssetKey.h"
#include "gamedata/catalogue/IconSprite.h"
#include "gamedata/common/Lookup.h"
#include "gamedata/patrons/PatronTypes.h"
#include "gamedata/player/AvatarIndex.h"
#include "gamedata/venues/VenueTypes.h"

namespace Fizzwick2 {

/// A number that grows with a patron's level, written `[value at level 1, gain per level]`.
struct AttributePair {
    int baseValue = 0;
    int increment = 0;

    /// A locked patron counts as level 1.
    int GetValue(int level) const { return baseValue + increment * (std::max(level, 1) - 1); }

    static AttributePair FromNode(const Node& node);
};

/// How a locked patron can be met, as the collection hints at it.
struct PatronLockCondition {
    PatronLockConditionType lockType = PatronLockConditionType::PartyLocked;
    VenueEnum venue = VenueEnum::PotionShop;
    bool isChallengeReward = false;
    /// The number of the level or challenge.
    int value = 0;

    REFLECT_RECORD(PatronLockCondition, lockType, venue, isChallengeReward, value);
};

/// Who a patron is, how they behave and how they look.
struct PatronData {
    /// Levels name a patron by the character key, saves by the save key.
    std::string characterKey;
    std::string saveKey;
    std::string patronLocalizationKey;
    /// False takes the patron out of the game.
    bool usePatronData = true;

    PatronRarity rarity = PatronRarity::Common;
    PatronRace patronRace = PatronRace::Human;
    PatronClass patronClass = PatronClass::Knight;
    PatronGender patronGender = PatronGender::Male;
    PatronVoiceId patronVoiceID{};
    PatronAbility patronAbility = PatronAbility::None;

    WalkMode walkMode = WalkMode::None;
    float happyWalkSpeed = 0;
    float boredWalkSpeed = 0;
    float angryWalkSpeed = 0;

    /// Patience, in seconds.
    AttributePair waitingTime;
    AttributePair maxTipPercent;
    AttributePair xpGiven;
    AttributePair ppGiven;

    PatronLockCondition patronLockCondition;
    AvatarIndex maxLevelAvatar = AvatarIndex::None;

    /// The patron's template and its rig, loaded only when they are needed.
    AssetKey skeletonKey;
    SpineAssetKey skeletonDataAssetKey;
    Asset<Sprite> thumbnailSprite;
    /// Accompanies the patron in a level, if set.
    Asset<Prefab> patronEffectsObject;

    bool UsePatronEffects() const { return patronEffectsObject != nullptr; }

    /// Term keys.
    std::string PatronShortName() const { return TermKey(patronLocalizationKey, ".name.short"); }
    std::string PatronFullName() const { return TermKey(patronLocalizationKey, ".name.full"); }
    std::string PatronDescription() const { return TermKey(patronLocalizationKey, ".description"); }

    REFLECT_RECORD(PatronData, characterKey, saveKey, patronLocalizationKey, usePatronData, rarity, patronRace,
                   patronClass, patronGender, patronVoiceID, patronAbility, walkMode, happyWalkSpeed, boredWalkSpeed,
                   angryWalkSpeed, waitingTime, maxTipPercent, xpGiven, ppGiven, patronLockCondition, maxLevelAvatar,
                   skeletonKey, skeletonDataAssetKey, thumbnailSprite, patronEffectsObject);
};

/// The roster. Its look-ups see only the patrons that are in use, in the order of the table.
struct PatronList : Table {
    using Patrons = std::vector<const PatronData*>;

    static constexpr const char* TableName = "patrons/roster";
    /// The save keys of the patrons whom every player knows from the start.
    static constexpr std::array<const char*, 6> Starters{"luci", "lynn", "tess", "othe", "nobu", "bart"};
    /// The regular whose card the lessons open, before they throw their party.
    static constexpr const char* TutorialRegular = "bart";
    /// The legendary patron whom the tutorial's party discovers.
    static constexpr const char* TutorialGuest = "aeon";

    std::vector<PatronData> patrons;

    Patrons AvailablePatrons() const { return With(&PatronData::usePatronData, true); }
    std::vector<std::string> GetAllPatronSaveKeys() const;
    Patrons GetAllPatronsWithRace(PatronRace race) const { return With(&PatronData::patronRace, race); }
    Patrons GetAllPatronsWithRarity(PatronRarity rarity) const { return With(&PatronData::rarity, rarity); }
    Patrons GetAllPatronsWithGender(PatronGender gender) const { return With(&PatronData::patronGender, gender); }
    Patrons GetAllPatronsWithClass(PatronClass patronClass) const {
        return With(&PatronData::patronClass, patronClass);
    }

    /// Null for a key outside the roster.
    const PatronData* FindByCharacterKey(std::string_view key) const {
        return First(With(&PatronData::characterKey, key));
    }
    const PatronData* FindBySaveKey(std::string_view key) const { return First(With(&PatronData::saveKey, key)); }
    /// The key must be in the roster.
    const PatronData& GetPatronDataFromKey(std::string_view key) const {
        return Expect(FindByCharacterKey(key), "patron", key);
    }
    const PatronData& GetPatronDataFromSaveKey(std::string_view key) const {
        return Expect(FindBySaveKey(key), "patron", key);
    }

    /// Draws by the odds of the first venue's level, whichever venue is being played.
    PatronRarity GetWeightedPatronRarity() const;
    const PatronData& GetWeightedPatronData() const { return GetRandomPatronDataForRarity(GetWeightedPatronRarity()); }
    /// Draws from everybody when nobody has that rarity.
    const PatronData& GetRandomPatronDataForRarity(PatronRarity rarity) const;

    void Check() const override;

    REFLECT(PatronList, Table, patrons);

private:
    Patrons With(auto field, const auto& value) const {
        Patrons found;
        for (const PatronData& patron : patrons) {
            if (patron.usePatronData && patron.*field == value) found.push_back(&patron);
        }
        return found;
    }
    static const PatronData* First(const Patrons& found) { return found.empty() ? nullptr : found.front(); }
};

/// The tokens needed to leave a patron level, written as the bare number.
struct TokenRequirement {
    int cost = 0;

    /// The progress that one token stands for.
    float CostMult() const { return 1.0f / static_cast<float>(cost); }

    static TokenRequirement FromNode(const Node& node);
};

struct PatronValuesData {
    PatronRarity rarity = PatronRarity::Common;
    /// The coins needed to leave each level, from level 1.
    std::vector<int> goldCost;

    REFLECT_RECORD(PatronValuesData, rarity, goldCost);
};

/// What it takes to upgrade a patron.
struct PatronValuesList : Table {
    std::vector<TokenRequirement> tokenCost;
    std::vector<PatronValuesData> values;

    /// Both take the level that the patron has, 1 to 10.
    TokenRequirement GetTokenRequirementForLevel(int level) const { return tokenCost.at(level - 1); }
    int GetPatronUpgradeCostForLevel(int level, PatronRarity rarity) const;

    void Check() const override;

    REFLECT(PatronValuesList, Table, tokenCost, values);
};

using PatronStatsReference = BaseIconSpriteReference<PatronStat>;
using PatronAbilityReference = BaseIconSpriteReference<PatronAbility>;

/// The icons of patron statistics and abilities.
struct PatronStatsReferenceList : Table {
    std::vector<PatronStatsReference> stats;
    std::vector<PatronAbilityReference> abilities;

    /// Null when it has no icon.
    const PatronStatsReference* PatronStatsReferenceForStat(PatronStat stat) const {
        return FindBy(stats, &PatronStatsReference::type, stat);
    }
    const PatronAbilityReference* PatronAbilityReferenceForAbility(PatronAbility ability) const {
        return FindBy(abilities, &PatronAbilityReference::type, ability);
    }

    REFLECT(PatronStatsReferenceList, Table, stats, abilities);
};

}  // namespace Fizzwick2
