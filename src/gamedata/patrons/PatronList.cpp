/*
 * Reads and checks the roster and the upgrade costs, and draws random patrons by rarity. The
 * `Check` methods establish what the look-ups and the tutorial's party rely on, such as a patron
 * for each rarity and a cost for each level.
 */
#include "gamedata/patrons/PatronList.h"

#include "engine/core/Random.h"
#include "gamedata/Constants.h"
#include "gamedata/common/Require.h"
#include "gamedata/venues/VenueDataController.h"

namespace Fizzwick2 {

REGISTER_TABLE(PatronList);
REGISTER_TABLE(PatronValuesList);
REGISTER_TABLE(PatronStatsReferenceList);

// For example, [30, 5] gives 30 at level 1 and 30 + 5 * 3 = 45 at level 4.
AttributePair AttributePair::FromNode(const Node& node) {
    const auto pair = Read<std::vector<int>>(node);
    if (pair.size() != 2) node.Fail("an attribute is written [value at level 1, gain per level]");
    return {pair[0], pair[1]};
}

std::vector<std::string> PatronList::GetAllPatronSaveKeys() const {
    std::vector<std::string> keys;
    for (const PatronData* patron : AvailablePatrons()) keys.push_back(patron->saveKey);
    return keys;
}

PatronRarity PatronList::GetWeightedPatronRarity() const {
    constexpr int FirstVenue = 0;
    const auto& venues = VenueDataController::Get();
    return venues.GetPatronRarityOnSpawn(FirstVenue, venues.VenueLevelInfo(FirstVenue).CurrentLevel());
}

const PatronData& PatronList::GetRandomPatronDataForRarity(PatronRarity rarity) const {
    Patrons candidates = GetAllPatronsWithRarity(rarity);
    if (candidates.empty()) candidates = AvailablePatrons();
    return *Random::Pick(candidates);
}

// `FindBySaveKey` and the rarity look-up see only patrons in use, so taking a starter or a
// rarity's last patron out of use fails here. The checks of keys, terms and speeds cover the whole
// table.
void PatronList::Check() const {
    RequireUnique(patrons, &PatronData::characterKey, "characterKey");
    RequireUnique(patrons, &PatronData::saveKey, "saveKey");
    for (const char* starter : Starters)
        Require(FindBySaveKey(starter), "every new player knows {}, who is missing", starter);
    // The tutorial's party always reports this guest as a legendary discovery, so the rarity has
    // to agree.
    const PatronData* guest = FindBySaveKey(TutorialGuest);
    Require(guest && guest->rarity == PatronRarity::Legendary, "the tutorial's party needs a legendary patron {}",
            TutorialGuest);
    for (const PatronRarity rarity : EnumValues<PatronRarity>()) {
        Require(!GetAllPatronsWithRarity(rarity).empty(), "no patron is {}", EnumName(rarity));
    }
    for (const PatronData& patron : patrons) {
        RequireTerms(patron.PatronShortName(), patron.PatronFullName(), patron.PatronDescription());
        Require(std::min({patron.happyWalkSpeed, patron.boredWalkSpeed, patron.angryWalkSpeed}) > 0 &&
                    patron.waitingTime.baseValue > 0,
                "{0} needs three walking speeds and a waitingTime above 0", patron.saveKey);
    }
}

// Zero must be refused because `CostMult` divides by the cost.
TokenRequirement TokenRequirement::FromNode(const Node& node) {
    const int cost = Read<int>(node);
    if (cost <= 0) node.Fail("a level costs at least one token");
    return {cost};
}

// Level 1 reads entry 0; `at` throws for a level outside the row.
int PatronValuesList::GetPatronUpgradeCostForLevel(int level, PatronRarity rarity) const {
    return Expect(FindBy(values, &PatronValuesData::rarity, rarity), "rarity").goldCost.at(level - 1);
}

void PatronValuesList::Check() const {
    RequireSize(tokenCost, Constants::MAX_PATRON_LEVEL, "tokenCost");
    RequireUnique(values, &PatronValuesData::rarity, "rarity");
    // Together with unique rarities, this size means exactly one row for each rarity.
    RequireSize(values, static_cast<int>(EnumValues<PatronRarity>().size()), "values");
    for (const PatronValuesData& row : values) RequireSize(row.goldCost, Constants::MAX_PATRON_LEVEL, "goldCost");
}

}  // namespace Fizzwick2
