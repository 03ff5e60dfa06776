/*
 * Reuses the level-up frame to introduce a patron, adding a rarity line and, at level 1, leaving
 * out upgrades and their count.
 */
#include "screens/collection/patrons/PatronUnlockFrame.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(PatronUnlockFrame);

void PatronUnlockFrame::Show(const PatronData& patronData) {
    PatronLevelUpFrame::Show(patronData);
    std::string rarity = EnumName(patronData.rarity);
    // The term keys are in lower case: Legendary becomes "term.patron.legendary.singular".
    rarity.front() = static_cast<char>(std::tolower(rarity.front()));
    _patronRarityText->SetTerm("term.patron." + rarity + ".singular");
    if (Level() > 1) return;
    // A newcomer has no earlier values to go up from.
    for (const Ref<PatronStatsItem>& item : _items) item->HideUpgrades();
}

void PatronUnlockFrame::AnimateStats() {
    if (Level() != 1) PatronLevelUpFrame::AnimateStats();
}

void PatronUnlockFrame::Cheer() {
    _spineGraphic->SetAnimation("happy_celebrate");
    _spineGraphic->AddAnimation("happy", true);
}

}  // namespace Fizzwick2
