/*
 * Answers which workers the player has unlocked, how experienced they are and which are active.
 * Definitions and the level table come from the service, while experience and seen flags come from
 * the player's save. Unlocking is not looked up but worked out on each call from the levels
 * completed in the worker's venue. Equipping a worker puts its key and its abilities, valued at
 * its current level, into lists on the service, where the ability and mana queries read them until
 * they are cleared together.
 */
#include "gamedata/workers/WorkerDataController.h"

#include <algorithm>

#include "gamedata/stats/StatsDataController.h"
#include "gamedata/venues/VenueDataController.h"
#include "gamedata/workers/WorkerDataService.h"
#include "persistence/PlayerDataController.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(WorkerDataService);

namespace {

PlayerData& Saved() {
    return PlayerDataController::Get().SaveData();
}

}  // namespace

const WorkerList& WorkerDataController::Catalogue() const {
    return *Service()._workers;
}

// The pointers are borrowed, not owned. If two workers shared a save key, the later one would
// replace the earlier.
OrderedMap<std::string, const WorkerData*> WorkerDataController::AvailableWorkerDictForVenue(int venueID) const {
    OrderedMap<std::string, const WorkerData*> bySaveKey;
    for (const WorkerData* worker : AvailableWorkersForVenue(venueID)) bySaveKey[worker->workerSaveKey] = worker;
    return bySaveKey;
}

const IconSprite& WorkerDataController::IconSpriteForWorkerAbility(WorkerAbility ability) const {
    return Expect(Service()._abilitiesList->ObjectForKey(ability), "icon", EnumName(ability)).iconSprite;
}

// Only experience is read from the save; the level is derived from it through the level table, so
// the two cannot disagree.
LevelExpInfo WorkerDataController::WorkerLevelInfo(WorkerId id) const {
    return Service()._workerLevelReference->WorkerLevelForExperience(Saved().GetWorkerExp(static_cast<int>(id)));
}

// Caps the total at what the top level requires: with a top of 1000 and 950 held, a gain of 100
// adds 50. The comparison also protects the unsigned subtraction, which would wrap round if more
// than the top were held.
void WorkerDataController::EarnWorkerExp(WorkerId id, std::uint64_t experience) {
    const std::uint64_t top = Service()._workerLevelReference->RequiredExperienceForLevel(Constants::MAX_WORKER_LEVEL);
    const std::uint64_t held = Saved().GetWorkerExp(static_cast<int>(id));
    if (held < top) Saved().EarnWorkerExp(static_cast<int>(id), std::min(experience, top - held));
}

WorkerDataController::LockStatus WorkerDataController::GetWorkerLockStatus() const {
    LockStatus status;
    // Iterates by reference, because the lists keep pointers to the catalogue's own entries.
    // Workers not in play end up in neither list.
    for (const WorkerData& worker : Catalogue().workers) {
        if (!worker.IsInPlay()) continue;
        const int completed =
            VenueDataController::Get().FurthestLevelCompleted(static_cast<int>(worker.unlock.venueRequirement));
        (completed >= worker.unlock.levelRequirement ? status.unlocked : status.locked).push_back(&worker);
    }
    return status;
}

int WorkerDataController::GetNewWorkersCount() const {
    return static_cast<int>(std::ranges::count_if(GetWorkerLockStatus().unlocked, [this](const WorkerData* worker) {
        return GetWorkerIsNew(worker->workerSaveKey);
    }));
}

// Seen flags are stored by save index, not by key, so giving a worker another index would make it
// read a different flag.
bool WorkerDataController::GetWorkerIsNew(std::string_view saveKey) const {
    return !Saved().WorkerIsSeen(WorkerCalled(saveKey).WorkerSaveIndex());
}

void WorkerDataController::SetWorkerSeen(std::string_view saveKey) {
    Saved().SetWorkerSeen(WorkerCalled(saveKey).WorkerSaveIndex());
}

void WorkerDataController::QueueWorkerWithWorkerId(WorkerId id) {
    Saved().AddToWorkerUnlockQueue(static_cast<int>(id));
}

// Workers that appear in all venues have their uses read from the potion shop's statistics alone.
int WorkerDataController::GetWorkerUseCount(std::string_view saveKey) const {
    const WorkerData& worker = WorkerCalled(saveKey);
    const VenueEnum venue = worker.appearance == WorkerAppearance::AllVenues
                                ? VenueEnum::PotionShop
                                : WorkerHelper::WorkerAppearanceToVenueEnum(worker.appearance);
    const VenueStats& stats = StatsDataController::Get().VenueStatsForVenueIndex(static_cast<int>(venue));
    return static_cast<int>(TallyOf(stats.WorkersUsed(), worker.WorkerSaveIndex()));
}

std::set<AvatarIndex> WorkerDataController::GetUnlockedWorkerAvatar() const {
    std::set<AvatarIndex> avatars;
    for (const WorkerData* worker : GetWorkerLockStatus().unlocked) {
        // Strictly more: a worker used exactly that number of times does not unlock its avatar
        // yet.
        if (GetWorkerUseCount(worker->workerSaveKey) > Constants::WORKER_AVATAR_UNLOCK_USE_COUNT)
            avatars.insert(worker->workerAvatar);
    }
    return avatars;
}

// Adds the key alone, without abilities and without looking for duplicates. EquipWorker does both
// steps.
void WorkerDataController::AddWorker(std::string saveKey) {
    Service()._activeWorkers.push_back(std::move(saveKey));
}

// Ability values are fixed at the level held now. Experience earned later does not change them
// until the worker is equipped again.
void WorkerDataController::EquipWorker(const WorkerData& worker) {
    AddWorker(worker.workerSaveKey);
    const int level = WorkerLevelInfo(worker.WorkerID()).CurrentLevel();
    for (const WorkerAbilitySet& ability : worker.abilities)
        AddWorkerAbility(ability.abilityName, ability.GetValue(level));
}

// An ability already present keeps its value: adding 5 and then 8 leaves 5.
void WorkerDataController::AddWorkerAbility(WorkerAbility ability, int value) {
    Service()._activeWorkerAbility.emplace(ability, value);
}

void WorkerDataController::ClearActiveWorkerAbilities() {
    Service().ClearActiveWorkersAndAbilities();
}

const std::vector<std::string>& WorkerDataController::GetActiveWorkers() const {
    return Service()._activeWorkers;
}

bool WorkerDataController::IsWorkerActive(std::string_view saveKey) const {
    return std::ranges::count(GetActiveWorkers(), saveKey) > 0;
}

bool WorkerDataController::AbilityIsActive(WorkerAbility ability) const {
    return Service()._activeWorkerAbility.contains(ability);
}

// 0 can mean an absent ability or one worth 0; AbilityIsActive tells them apart.
int WorkerDataController::GetAbilityValue(WorkerAbility ability) const {
    return AbilityIsActive(ability) ? Service()._activeWorkerAbility.at(ability) : 0;
}

// A key that was added twice is charged twice, and with nobody active the cost is 0.
int WorkerDataController::GetManaCostForActiveWorkers() const {
    int cost = 0;
    for (const std::string& saveKey : GetActiveWorkers()) cost += WorkerCalled(saveKey).manaCost;
    return cost;
}

}  // namespace Fizzwick2
