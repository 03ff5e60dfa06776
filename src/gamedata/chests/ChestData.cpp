/*
 * Rolls the contents of a chest from its table entry and checks that the table covers each chest
 * type. OpenChest works on its own copies of the avatar and patron lists and only fills in a
 * result, which ChestDataController credits afterwards.
 */
#include "gamedata/chests/ChestData.h"

#include "engine/core/Random.h"
#include "framework/random/Shuffle.h"
#include "gamedata/common/Require.h"

namespace Fizzwick2 {

REGISTER_TABLE(ChestDataList);

namespace {

bool Roll(float chance) {
    using ChestDrawCalculator::CHANCE_MULTIPLIER;
    // The upper bound is excluded, so the roll is 0 to 99. A chance of 0.25 wins on 0 to 24, a
    // chance of 0 never wins and a chance of 1 always does.
    return chance * CHANCE_MULTIPLIER > static_cast<float>(Random::Range(0, CHANCE_MULTIPLIER));
}

}  // namespace

void ChestDataList::Check() const {
    for (const ChestType type : EnumValues<ChestType>()) {
        const ChestData* chest = ObjectForKey(type);
        Require(chest, "the table has no {} chest", EnumName(type));
        Require(!chest->awardTickets, "the {} chest awards event tickets, which the player cannot keep",
                EnumName(type));
    }
}

int ChestDrawResult::TotalItems() const {
    // The 1 stands for the coins, which count even when the amount is 0. A chest with premium and
    // two token results gives 1 + 1 + 2 = 4.
    return 1 + premium.has_value() + coinDoubler.has_value() + avatarIndex.has_value() + ticketCount.has_value() +
           static_cast<int>(tokenResults.size());
}

ChestDrawResult ChestDrawCalculator::OpenChest(const ChestData& data, std::vector<AvatarIndex> lockedAvatars,
                                               PatronQueue knownPatrons) {
    Shuffle::DoShuffle(lockedAvatars);
    Shuffle::DoShuffle(knownPatrons);

    ChestDrawResult result{.type = data.key};
    if (Roll(data.premiumChance)) result.premium = data.premiumRange.Draw();
    if (data.awardDoubler && Roll(data.doublerChance)) result.coinDoubler = data.doublerRange.Draw();
    // The list must be known to hold something before one is picked from it.
    if (data.awardAvatar && !lockedAvatars.empty() && Roll(data.avatarChance)) {
        result.avatarIndex = Random::Pick(lockedAvatars);
    }
    if (data.awardTickets && Roll(data.eventTicketChance)) result.ticketCount = data.eventTicketsRange.Draw();
    // Without known patrons the chest gives no tokens, whatever tokenDraws says.
    for (int draw = 0; draw < data.tokenDraws && !knownPatrons.empty(); ++draw) {
        result.tokenResults.push_back(
            {PatronDrawType::KnownPatrons, TakeTurn(knownPatrons), data.tokenRangePerDraw.Draw()});
    }
    result.coins = data.coinRange.Draw();
    return result;
}

}  // namespace Fizzwick2
