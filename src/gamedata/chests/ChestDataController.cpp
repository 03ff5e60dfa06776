/*
 * Turns chest types into rewards on the player's account. Draw gathers the unlocked patrons and
 * locked avatars and has ChestDrawCalculator roll the contents, Credit pays them out, and a local
 * save follows. DrawChest and OpenChest both go through DrawChests, so a drawn chest is already
 * credited when its result is returned; passing that result to ClaimResult would pay it out a
 * second time.
 */
#include "gamedata/chests/ChestDataController.h"

#include "framework/random/Shuffle.h"
#include "framework/util/Assertion.h"
#include "gamedata/catalogue/GameDataController.h"
#include "gamedata/chests/ChestDataService.h"
#include "gamedata/patrons/PatronDataController.h"
#include "persistence/PlayerDataController.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(ChestDataService);

const ChestData* ChestDataController::ChestDataForType(ChestType type) const {
    return Service()._chestList->ObjectForKey(type);
}

ChestDrawResult ChestDataController::DrawChest(ChestType type) {
    // One type in gives one result out, so front() has an element to return.
    return DrawChests({type}).front();
}

std::vector<ChestDrawResult> ChestDataController::DrawChests(const std::vector<ChestType>& types) {
    std::vector<ChestDrawResult> results;
    // Credits each chest before drawing the next, so that the next Draw reads the player's avatars
    // and patrons after the earlier rewards.
    for (const ChestType type : types) Credit(results.emplace_back(Draw(type)));
    PlayerDataController::Get().Save(SaveDataType::AlwaysLocal);
    return results;
}

ChestDrawResult ChestDataController::Draw(ChestType type) const {
    const ChestData* chest = ChestDataForType(type);
    if (!chest) Assertion::Fail("Cannot find Chest Type");

    const auto unlocked = PatronDataController::Get().GetUnlockedPatrons();
    PatronQueue knownPatrons(unlocked.begin(), unlocked.end());
    auto lockedAvatars = GameDataController::Get().GetLockedChestAvatarReward();
    Shuffle::DoShuffle(knownPatrons);
    Shuffle::DoShuffle(lockedAvatars);

    return ChestDrawCalculator::OpenChest(*chest, std::move(lockedAvatars), std::move(knownPatrons));
}

void ChestDataController::ClaimResult(const ChestDrawResult& result) {
    Credit(result);
    PlayerDataController::Get().Save(SaveDataType::AlwaysLocal);
}

// Doesn't save, so callers must do so once they have credited everything. It has no branch for
// ticketCount; ChestDataList::Check refuses chests that award tickets.
void ChestDataController::Credit(const ChestDrawResult& result) {
    auto& player = PlayerDataController::Get();
    player.EarnCoins(result.coins);
    if (result.premium) player.EarnPremium(*result.premium);
    if (result.coinDoubler) player.EarnCoinDoubler(*result.coinDoubler);
    if (result.avatarIndex) player.EarnSpecialAvatar(*result.avatarIndex);
    for (const PatronDrawResult& patron : result.tokenResults)
        PatronDataController::Get().EarnPatronTokens(patron.key, patron.tokens);
}

void ChestDataController::OpenChest(ChestType type) {
    auto& player = PlayerDataController::Get();
    // With none in stock, nothing is spent, drawn or saved.
    if (player.GetChestCount(type) <= 0) return;
    // Spent first, so that the draw's save never holds both the chest and its contents.
    player.SpendChests(type, 1);
    DrawChest(type);
}

}  // namespace Fizzwick2
