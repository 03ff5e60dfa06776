#pragma once

#include <optional>
#include <vector>

#include "gamedata/chests/ChestTypes.h"
#include "gamedata/common/AmountRange.h"
#include "gamedata/common/DictionaryList.h"
#include "gamedata/patrons/PartyDrawCalculator.h"
#include "gamedata/player/AvatarIndex.h"

namespace Fizzwick2 {

/// What one type of chest may hold. Chances run from 0 to 1, in steps of 0.01.
struct ChestData {
    ChestType key{};
    AmountRange coinRange;
    float premiumChance = 0;
    AmountRange premiumRange;
    bool awardDoubler = false;
    float doublerChance = 0;
    AmountRange doublerRange;
    bool awardAvatar = false;
    float avatarChance = 0;
    bool awardTickets = false;
    float eventTicketChance = 0;
    AmountRange eventTicketsRange;
    /// How many known patrons get tokens.
    int tokenDraws = 0;
    AmountRange tokenRangePerDraw;

    REFLECT_RECORD(ChestData, key, coinRange, premiumChance, premiumRange, awardDoubler, doublerChance, doublerRange,
                   awardAvatar, avatarChance, awardTickets, eventTicketChance, eventTicketsRange, tokenDraws,
                   tokenRangePerDraw);
};

struct ChestDataList : DictionaryList<ChestData, ChestType> {
    void Check() const override;

    REFLECT(ChestDataList, Table, items);
};

/// What came out of one chest.
struct ChestDrawResult {
    ChestType type{};
    int coins = 0;
    std::optional<int> premium;
    std::optional<int> coinDoubler;
    std::optional<AvatarIndex> avatarIndex;
    std::optional<int> ticketCount;
    std::vector<PatronDrawResult> tokenResults;

    /// How many rewards the opening shows, the coins included.
    int TotalItems() const;
};

namespace ChestDrawCalculator {

constexpr int CHANCE_MULTIPLIER = 100;

/// Draws the contents of a chest; nothing is credited.
ChestDrawResult OpenChest(const ChestData& data, std::vector<AvatarIndex> lockedAvatars, PatronQueue knownPatrons);

}  // namespace ChestDrawCalculator

}  // namespace Fizzwick2
