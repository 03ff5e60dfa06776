/*
 * Gives the screens one place to ask for icons, sprites and avatars. The list getters reach into
 * the service, and the finer lookups build on those getters, so a change to a list shows in both.
 */
#pragma once

#include <vector>

#include "framework/services/DataController.h"
#include "gamedata/catalogue/GameConditionReferenceList.h"
#include "gamedata/catalogue/ReferenceLists.h"
#include "gamedata/chests/ChestTypes.h"
#include "gamedata/player/AvatarList.h"

namespace Fizzwick2 {

// Declared by name only, which spares those who include this header the service's own; the source
// file includes it.
class GameDataService;
struct ShopReferenceList;

/// The catalogue of icons, frames and texts by which the screens show things.
class GameDataController : public ControllerOf<GameDataController, GameDataService> {
public:
    // These getters lend the service's lists, so a caller should not keep a reference beyond the
    // service's life.
    const GameConditionReferenceList& GameConditionList() const;
    const IconReferenceList& IconList() const;
    const PatronRarityReferenceList& RarityList() const;
    const InGameReferenceList& InGameList() const;
    const LevelDataReferenceList& LevelList() const;
    const AvatarMasterList& AvatarList() const;
    const LevelGaugeReferenceList& LevelGaugeList() const;
    const ShopReferenceList& ShopList() const;

    // Both sprites come from the same entry, found by ForGoal, so a goal type needs one entry that
    // holds the two.
    Asset<Sprite> LevelSpriteForGoalType(LevelGoalType goalType) const { return ForGoal(goalType).normalSprite; }
    Asset<Sprite> ChallengeSpriteForGoalType(LevelGoalType goalType) const { return ForGoal(goalType).challengeSprite; }
    const IconSprite& IconSpriteForIcon(IconType iconType) const;
    const IconSprite& IconSpriteForChestType(ChestType chestType) const;
    const IconSprite& IconSpriteForPatronLevel(int patronLevel) const {
        return RarityList().IconSpriteForLevel(patronLevel);
    }

    /// Null when there is no such avatar.
    const AvatarData* AvatarDataForID(AvatarIndex id) const { return AvatarList().AvatarDataForIndex(id); }
    /// The avatars that a chest could still award.
    std::vector<AvatarIndex> GetLockedChestAvatarReward() const;

private:
    // Turns a goal type without an entry into an error here, so the sprite getters can use the
    // result directly.
    const LevelDataReference& ForGoal(LevelGoalType goalType) const {
        return Expect(LevelList().ObjectForKey(goalType), "goal type");
    }
};

}  // namespace Fizzwick2
