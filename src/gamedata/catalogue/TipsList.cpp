/*
 * Checks that text tips have their texts, and picks the venue tips that still suit the player's
 * level.
 */
#include "gamedata/catalogue/TipsList.h"

#include "gamedata/common/Require.h"

namespace Fizzwick2 {

REGISTER_TABLE(TipsList);
REGISTER_TABLE(VenueTipsList);

namespace {

void CheckTips(const auto& tips) {
    for (const TipItem& tip : tips) {
        // A recipe tip may leave textKey empty.
        if (tip.type == TipType::Text) RequireTerms(tip.textKey);
    }
}

}  // namespace

void TipsList::Check() const {
    CheckTips(repeatingTips);
}

void VenueTipsList::Check() const {
    TipsList::Check();
    CheckTips(venueTips);
}

std::vector<VenueTipItem> VenueTipsList::GetTips(int currentLevel) const {
    auto tips = venueTips;
    // At level 5 a tip with levelIndex 4 goes and one with 5 stays.
    std::erase_if(tips, [currentLevel](const VenueTipItem& tip) { return tip.levelIndex < currentLevel; });
    return tips;
}

}  // namespace Fizzwick2
