#pragma once

#include <set>
#include <string>
#include <vector>

#include "framework/services/DataController.h"
#include "gamedata/patrons/PartyDrawCalculator.h"
#include "gamedata/patrons/PatronList.h"

namespace Fizzwick2 {

class PatronDataService;

/// How far a patron is towards the next level, for a bar and its label.
struct PatronProgress {
    float progress = 0;
    std::string text;
};

/// Who the patrons are, how well the player knows them, and the parties at which they are met. Keys must be the
/// roster's. Nothing here saves.
class PatronDataController : public ControllerOf<PatronDataController, PatronDataService> {
public:
    using Key = const std::string&;
    using Draws = std::vector<PatronDrawResult>;

    const PatronList& PatronDataList() const;
    const PatronData& GetPatronDataForSaveKey(Key saveKey) const {
        return PatronDataList().GetPatronDataFromSaveKey(saveKey);
    }
    const PatronData& GetPatronDataForKey(Key characterKey) const {
        return PatronDataList().GetPatronDataFromKey(characterKey);
    }
    std::string GetPatronSaveKeyForKey(Key characterKey) const { return GetPatronDataForKey(characterKey).saveKey; }
    PatronRarity GetPatronRarityForSaveKey(Key saveKey) const { return GetPatronDataForSaveKey(saveKey).rarity; }
    PatronRace GetPatronRaceForSaveKey(Key saveKey) const { return GetPatronDataForSaveKey(saveKey).patronRace; }
    PatronGender GetPatronGenderForSaveKey(Key saveKey) const { return GetPatronDataForSaveKey(saveKey).patronGender; }
    PatronClass GetPatronClassForSaveKey(Key saveKey) const { return GetPatronDataForSaveKey(saveKey).patronClass; }
    const IconSprite& IconSpriteForPatronAbility(PatronAbility ability) const;
    const IconSprite& IconSpriteForPatronStat(PatronStat stat) const;

    // Whom the player knows.
    /// Never empty, and only keys of the roster, whatever the save holds.
    std::vector<std::string> GetUnlockedPatrons() const;
    std::vector<std::string> GetLockedPatrons() const;
    bool PatronListInUnlocked(const PatronList::Patrons& patrons) const;
    bool PatronRaceIsUnlocked(PatronRace race) const {
        return PatronListInUnlocked(PatronDataList().GetAllPatronsWithRace(race));
    }
    bool PatronGenderIsUnlocked(PatronGender gender) const {
        return PatronListInUnlocked(PatronDataList().GetAllPatronsWithGender(gender));
    }
    bool PatronRarityIsUnlocked(PatronRarity rarity) const {
        return PatronListInUnlocked(PatronDataList().GetAllPatronsWithRarity(rarity));
    }
    bool PatronClassIsUnlocked(PatronClass patronClass) const {
        return PatronListInUnlocked(PatronDataList().GetAllPatronsWithClass(patronClass));
    }
    std::set<AvatarIndex> GetUnlockedPatronAvatars() const;
    void UnlockPatronWithSaveKey(Key saveKey);
    /// For the map to present after the level.
    void QueuePatronWithSaveKey(Key saveKey);
    void SetPatronSeen(Key saveKey);

    // Levels and tokens.
    PatronLevelInfo GetPatronLevelInfo(Key saveKey) const;
    bool PatronIsMaxLevel(Key saveKey) const;
    /// Both take the level that the patron has; a locked one counts as level 1.
    TokenRequirement GetPatronTokenRequirementToUpgrade(int level) const;
    int GetPatronCoinCostToUpgrade(int level, PatronRarity rarity) const;
    bool HasEnoughTokens(const PatronLevelInfo& info) const;
    bool HasEnoughTokens(Key saveKey) const { return HasEnoughTokens(GetPatronLevelInfo(saveKey)); }
    /// Whether the player has the tokens and the coins.
    bool CanUpgrade(Key saveKey, PatronRarity rarity) const;
    bool CanUpgrade(const PatronData& patron) const { return CanUpgrade(patron.saveKey, patron.rarity); }
    /// `offsetTokens` shows tokens that are about to arrive.
    PatronProgress GetPatronProgress(const PatronLevelInfo& info, int offsetTokens = 0) const;
    PatronProgress GetPatronProgress(Key saveKey, int offsetTokens = 0) const {
        return GetPatronProgress(GetPatronLevelInfo(saveKey), offsetTokens);
    }
    void EarnPatronTokens(Key saveKey, int tokenCount);
    void SpendPatronTokens(Key saveKey, int tokenCount) { EarnPatronTokens(saveKey, -tokenCount); }
    void PatronLevelUp(Key saveKey, int levelIncrement = 1);

    // Parties.
    /// Null for a type that the table does not have.
    const PatronPartyData* GetPartyData(PatronPartyType type) const;
    PartyDisplayReference GetPartyReference(PatronPartyType type) const { return Party(type).GetDisplayReference(); }
    /// Whether parties may discover a patron who is otherwise a level's reward.
    bool GetPatronGachable(Key saveKey) const;
    void SetPatronGachable(Key saveKey);
    /// Draws with the player's luck, and credits the guests.
    Draws RollParty(PatronPartyType type);
    /// Only draws, and moves the given luck.
    Draws RollParty(PatronPartyType type, int& luckFactor) const;
    /// The tutorial's party: a legend and three old friends, credited like any other.
    Draws RollFixedPartyTutorial();

private:
    const PatronPartyData& Party(PatronPartyType type) const;
    DiscoverablePatrons LockedPatronsByRarity() const;
    void Credit(const Draws& results);
};

}  // namespace Fizzwick2
