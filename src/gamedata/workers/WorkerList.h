#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/assets/AssetKey.h"
#include "gamedata/catalogue/IconSprite.h"
#include "gamedata/common/DictionaryList.h"
#include "gamedata/patrons/PatronTypes.h"
#include "gamedata/player/AvatarIndex.h"
#include "gamedata/venues/VenueTypes.h"
#include "gamedata/workers/WorkerTypes.h"

namespace Fizzwick2 {

/// So many levels of a venue, completed in a row.
struct UnlockRequirement {
    VenueEnum venueRequirement = VenueEnum::PotionShop;
    int levelRequirement = 0;

    REFLECT_RECORD(UnlockRequirement, venueRequirement, levelRequirement);
};

/// One ability of a worker.
struct WorkerAbilitySet {
    WorkerAbility abilityName = WorkerAbility::None;
    /// From level 1. Empty for an ability that only has to be present.
    std::vector<int> levelValues;
    /// Shown after the value.
    std::string suffix;

    bool UseLevels() const { return !levelValues.empty(); }
    int GetValue(int level) const { return UseLevels() ? levelValues.at(level - 1) : 0; }

    REFLECT_RECORD(WorkerAbilitySet, abilityName, levelValues, suffix);
};

/// Who a worker is, what they can do and how they look.
struct WorkerData {
    std::string workerKey;
    std::string workerSaveKey;
    WorkerId workerIndex{};
    std::string workerLocalizationKey;
    PatronRace race = PatronRace::Human;
    WorkerProfession profession = WorkerProfession::None;
    PatronGender gender = PatronGender::Male;
    WorkerAppearance appearance = WorkerAppearance::PotionShop;
    UnlockRequirement unlock;
    bool showUnlockAnimation = true;
    int manaCost = 0;
    std::vector<WorkerAbilitySet> abilities;

    AvatarIndex workerAvatar = AvatarIndex::None;
    Color mainColor{0, 0, 1, 1};
    Asset<Sprite> thumbnailSprite;
    /// Loaded only when they are shown.
    SpineAssetKey spiritSkeleton;
    SpineAssetKey figureSkeleton;

    WorkerId WorkerID() const { return workerIndex; }
    int WorkerSaveIndex() const { return static_cast<int>(workerIndex); }
    /// A worker who unlocks in a later venue is listed, but is neither locked nor unlocked and cannot be looked up.
    bool IsInPlay() const { return unlock.venueRequirement == VenueEnum::PotionShop; }

    /// Term keys.
    std::string WorkerShortName() const { return TermKey(workerLocalizationKey, ".name.short"); }
    std::string WorkerFullName() const { return TermKey(workerLocalizationKey, ".name.full"); }
    std::string WorkerDescription() const { return TermKey(workerLocalizationKey, ".description"); }

    REFLECT_RECORD(WorkerData, workerKey, workerSaveKey, workerIndex, workerLocalizationKey, race, profession, gender,
                   appearance, unlock, showUnlockAnimation, manaCost, abilities, workerAvatar, mainColor,
                   thumbnailSprite, spiritSkeleton, figureSkeleton);
};

/// The catalogue of workers.
struct WorkerList : Table {
    std::vector<WorkerData> workers;

    int TotalWorkerCount() const { return static_cast<int>(workers.size()); }
    std::vector<const WorkerData*> WorkersForVenue(int venue) const;
    /// Null for a worker who is not in play.
    const WorkerData* DataForSaveKey(std::string_view key) const;
    const WorkerData* DataForWorkerId(WorkerId id) const;

    void Check() const override;

    REFLECT(WorkerList, Table, workers);
};

struct WorkerAbilityReference {
    WorkerAbility key = WorkerAbility::None;
    IconSprite iconSprite;

    REFLECT_RECORD(WorkerAbilityReference, key, iconSprite);
};

struct WorkerAbilitiesReferenceList : DictionaryList<WorkerAbilityReference, WorkerAbility> {
    REFLECT(WorkerAbilitiesReferenceList, Table, items);
};

namespace WorkerHelper {

constexpr VenueEnum WorkerAppearanceToVenueEnum(WorkerAppearance appearance) {
    return appearance == WorkerAppearance::PotionShop ? VenueEnum::PotionShop : VenueEnum::EnchantmentShop;
}

}  // namespace WorkerHelper

}  // namespace Fizzwick2
