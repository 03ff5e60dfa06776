#include "gamedata/catalogue/TipsList.h"

namespace Fizzwick2 {

REGISTER_TABLE(TipsList);
REGISTER_TABLE(VenueTipsList);

std::vector<VenueTipItem> VenueTipsList::GetTips(int currentLevel) const {
    auto tips = venueTips;
    std::erase_if(tips, [currentLevel](const VenueTipItem& tip) { return tip.levelIndex < currentLevel; });
    return tips;
}

}  // namespace Fizzwick2
