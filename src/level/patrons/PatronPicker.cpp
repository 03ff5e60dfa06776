/*
 * Draws a patron at random from pools of pointers that are filled once on construction and
 * afterwards only shrink, through LeaveOut. A draw narrows a copy of one pool by rarity and by who
 * is present, then falls back step by step on the unlocked patrons. Patrons are told apart by
 * address, so every pointer must refer to the controller's own record.
 */
#include "level/patrons/PatronPicker.h"

#include "engine/core/Random.h"
#include "gamedata/patrons/PatronDataController.h"

namespace Fizzwick2 {
namespace {

using Patrons = PatronPicker::Patrons;

// PatronEventType runs through known, unknown and either: first for any rarity, then for each of these.
constexpr std::array Rarities{PatronRarity::Common, PatronRarity::Rare, PatronRarity::Epic, PatronRarity::Legendary};
constexpr int TypesPerRarity = 3;

Patrons LookUp(const std::vector<std::string>& saveKeys) {
    Patrons patrons;
    for (const std::string& key : saveKeys)
        patrons.push_back(&PatronDataController::Get().GetPatronDataForSaveKey(key));
    return patrons;
}

Patrons OfRarity(Patrons patrons, PatronRarity rarity) {
    std::erase_if(patrons, [=](const PatronData* patron) { return patron->rarity != rarity; });
    return patrons;
}

Patrons Without(Patrons patrons, const Patrons& present) {
    for (const PatronData* patron : present) std::erase(patrons, patron);
    return patrons;
}

}  // namespace

// _all copies _unlocked, so _unlocked has to stay declared before it in the class.
PatronPicker::PatronPicker()
    : _unlocked(LookUp(PatronDataController::Get().GetUnlockedPatrons())),
      _locked(LookUp(PatronDataController::Get().GetLockedPatrons())),
      _all(_unlocked) {
    _all.insert(_all.end(), _locked.begin(), _locked.end());
}

const PatronData* PatronPicker::GetPatronDataForType(PatronEventType type, const Patrons& present) const {
    Patrons candidates;
    if (type != PatronEventType::Specific) {
        // The type's number splits into a row for rarity and a column for the pool: 7 gives row 2
        // and column 1, a Rare patron from _locked.
        const auto [row, column] = std::div(static_cast<int>(type), TypesPerRarity);
        const PatronRarity rarity =
            row == 0 ? PatronDataController::Get().PatronDataList().GetWeightedPatronRarity() : Rarities.at(row - 1);
        candidates = OfRarity(*std::array{&_unlocked, &_locked, &_all}.at(column), rarity);
        if (candidates.empty()) candidates = OfRarity(_unlocked, PatronRarity::Common);
    }
    candidates = Without(candidates, present);
    // Specific always ends up here, since it skips the block above and brings no candidates.
    if (candidates.empty()) candidates = Without(_unlocked, present);
    if (candidates.empty()) candidates = _unlocked;
    return candidates.empty() ? nullptr : Engine::Random::Pick(candidates);
}

const PatronData* PatronPicker::StandInFor(const PatronData& wanted, const Patrons& present) const {
    return IsLeftOut(wanted) ? GetPatronDataForType(PatronEventType::KnownAny, present) : &wanted;
}

void PatronPicker::LeaveOut(const PatronData& patron) {
    if (IsLeftOut(patron)) return;
    _leftOut.push_back(&patron);
    // _all holds pointers of its own, so a patron erased from one pool could still be drawn from
    // another.
    for (Patrons* patrons : {&_unlocked, &_locked, &_all}) std::erase(*patrons, &patron);
}

}  // namespace Fizzwick2
