/*
 * Answers lookups on the catalogue of workers and checks the table's rules. Lookups by save key or
 * id pass through one filter that turns a worker who is not in play into null, while the venue
 * listing skips it. Check leans on the id lookup, so it demands both that a worker is listed and
 * that they unlock in the first venue.
 */
#include "gamedata/workers/WorkerList.h"

#include <map>

#include "gamedata/Constants.h"
#include "gamedata/common/Require.h"

namespace Fizzwick2 {

REGISTER_TABLE(WorkerList);
REGISTER_TABLE(WorkerAbilitiesReferenceList);

namespace {

const WorkerData* IfInPlay(const WorkerData* worker) {
    return worker && worker->IsInPlay() ? worker : nullptr;
}

}  // namespace

// The pointers lead into the workers vector, so they hold only while it is not changed.
std::vector<const WorkerData*> WorkerList::WorkersForVenue(int venue) const {
    std::vector<const WorkerData*> found;
    for (const WorkerData& worker : workers) {
        // Venue 1 finds the workers of EnchantmentShop, whose value is 1, and those of AllVenues.
        if (worker.appearance == WorkerAppearance::AllVenues || static_cast<int>(worker.appearance) == venue)
            found.push_back(&worker);
    }
    return found;
}

const WorkerData* WorkerList::DataForSaveKey(std::string_view key) const {
    return IfInPlay(FindBy(workers, &WorkerData::workerSaveKey, key));
}

const WorkerData* WorkerList::DataForWorkerId(WorkerId id) const {
    return IfInPlay(FindBy(workers, &WorkerData::workerIndex, id));
}

void WorkerList::Check() const {
    RequireUnique(workers, &WorkerData::workerKey, "workerKey");
    RequireUnique(workers, &WorkerData::workerSaveKey, "workerSaveKey");
    RequireUnique(workers, &WorkerData::workerIndex, "workerIndex");
    for (const WorkerId id : EnumValues<WorkerId>()) {
        Require(DataForWorkerId(id), "the catalogue needs {}, unlocked in the first venue", EnumName(id));
    }

    // The emplace below fails on an ability seen before, even when the same worker lists it twice.
    std::map<WorkerAbility, WorkerId> holders;
    for (const WorkerData& worker : workers) {
        RequireTerms(worker.WorkerShortName(), worker.WorkerFullName(), worker.WorkerDescription());
        for (const WorkerAbilitySet& ability : worker.abilities) {
            const auto name = EnumName(ability.abilityName);
            Require(holders.emplace(ability.abilityName, worker.workerIndex).second, "only one worker may have {}",
                    name);
            // GetValue reads levelValues.at(level - 1), so a missing entry would throw at that
            // level.
            if (ability.UseLevels()) RequireSize(ability.levelValues, Constants::MAX_WORKER_LEVEL, name);
        }
    }

    // The stations wake these workers' spirits by name.
    for (const auto& [ability, worker] : {std::pair{WorkerAbility::DragonControl, WorkerId::lizz},
                                          {WorkerAbility::DragonMastery, WorkerId::lizz},
                                          {WorkerAbility::Serve, WorkerId::niny}}) {
        Require(holders.contains(ability) && holders.at(ability) == worker, "{} must have {}", EnumName(worker),
                EnumName(ability));
    }
}

}  // namespace Fizzwick2
