/*
 * Turns player and reward data into what bars and rows display: a level with its fill and text,
 * the amounts above zero, and portraits that may be null.
 */
#include "screens/player/LevelProgress.h"

#include "engine/core/Format.h"
#include "gamedata/catalogue/GameDataController.h"
#include "persistence/PlayerDataController.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

// The test for isMaxed reads the level member, which works because level is declared first and so
// is initialised first.
LevelProgress::LevelProgress(const LevelExpInfo& info)
    : level(info.CurrentLevel()), isMaxed(level >= Constants::MAX_PLAYER_LEVEL) {
    // At least 1, so the division below is never by zero. With 250 of 1000 experience, the fill is
    // 0.25 and the text "250/1000".
    const auto requirement = std::max<std::uint64_t>(info.NextLevelRequirement(), 1);
    fill = isMaxed ? 1 : static_cast<float>(info.CurrentExperience()) / static_cast<float>(requirement);
    text = isMaxed ? Translate("label.max") : Format("{0}/{1}", info.CurrentExperience(), requirement);
}

std::vector<RewardAmount> AmountsOf(const ResourceValues& reward) {
    std::vector<RewardAmount> amounts{{IconType::Currency_Gold, reward.Coins()},
                                      {IconType::Currency_Mana, reward.Mana()},
                                      {IconType::Currency_Premium, reward.Premium()}};
    // A reward of 50 coins, no mana and 2 gems leaves two entries, coins first.
    std::erase_if(amounts, [](const RewardAmount& entry) { return entry.amount <= 0; });
    return amounts;
}

Asset<Sprite> AvatarRewardOf(int level) {
    const auto& player = PlayerDataController::Get();
    // The avatar rows count from 0, so level 5 reads row 4, while the test for a reward takes the
    // level itself.
    const int row = level - 1;
    return player.HasProgressAvatarIndexReward(level) ? PortraitOf(player.ProgressAvatarIndexForLevel(row)) : nullptr;
}

Asset<Sprite> PortraitOf(AvatarIndex avatar) {
    const AvatarData* data = GameDataController::Get().AvatarDataForID(avatar);
    return data ? data->sprite : nullptr;
}

}  // namespace Fizzwick2
