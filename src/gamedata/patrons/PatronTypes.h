#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Reflect.h"

namespace Fizzwick2 {

enum class PatronRarity { Common = 1, Rare = 5, Epic = 10, Legendary = 12 };
REFLECT_ENUM(PatronRarity, Common, Rare, Epic, Legendary);

enum class PatronRace { Human, Elf, Orc, Goblin, Dwarf, Elemental, Beastkin };
REFLECT_ENUM(PatronRace, Human, Elf, Orc, Goblin, Dwarf, Elemental, Beastkin);

enum class PatronClass { Knight, Ranger, Warlock, GoddessOfTime };
REFLECT_ENUM(PatronClass, Knight, Ranger, Warlock, GoddessOfTime);

enum class PatronGender { Male, Female };
REFLECT_ENUM(PatronGender, Male, Female);

enum class PatronVoiceId { bart, nobu, othe, tess, lynn, luci, hobb, aeon, glar, poe, poll };
REFLECT_ENUM(PatronVoiceId, bart, nobu, othe, tess, lynn, luci, hobb, aeon, glar, poe, poll);

enum class PatronAbility { None, TimeDilation, Daze };
REFLECT_ENUM(PatronAbility, None, TimeDilation, Daze);

enum class PatronStat { WaitingTime, MaxTipPercent, PPGiven, XPGiven };
REFLECT_ENUM(PatronStat, WaitingTime, MaxTipPercent, PPGiven, XPGiven);

/// A patron's mood, from the share of patience left.
enum class PatronHappiness { Angry = 1, Bored = 2, Happy = 3 };
REFLECT_ENUM(PatronHappiness, Angry, Bored, Happy);

/// How a patron enters a level.
enum class WalkMode { None, LeftToRight, RightToLeft, Custom };
REFLECT_ENUM(WalkMode, None, LeftToRight, RightToLeft, Custom);

/// Whether parties may discover a patron from the start, or only after a level reward allows it.
enum class PatronLockConditionType { PartyLocked, RewardLocked };
REFLECT_ENUM(PatronLockConditionType, PartyLocked, RewardLocked);

enum class PatronPartyType { Potluck = 1, Shindig = 2, Banquet = 3, Gala = 4 };
REFLECT_ENUM(PatronPartyType, Potluck, Shindig, Banquet, Gala);

/// Keys of the day's count of hosted parties: the party types, and their sum.
enum class PartyTypeIndices { Potluck = 1, Shindig = 2, Banquest = 3, Gala = 4, TotalParties = 5 };
REFLECT_ENUM(PartyTypeIndices, Potluck, Shindig, Banquest, Gala, TotalParties);

enum class PatronDrawType { KnownPatrons = 1, NewCommon = 3, NewRare = 5, NewEpic = 7, NewLegendary = 9 };
REFLECT_ENUM(PatronDrawType, KnownPatrons, NewCommon, NewRare, NewEpic, NewLegendary);

enum class PartyCostType { AdsWatched, Resources };
REFLECT_ENUM(PartyCostType, AdsWatched, Resources);

/// A copy of one patron's saved progress. Level 0 means locked.
struct PatronLevelInfo {
    std::string patronSaveKey;
    std::uint16_t patronLevel = 0;
    std::uint16_t patronTokenCount = 0;
    bool patronIsSeen = false;
};

/// One patron out of a party or a chest: a discovery, or tokens for someone known.
struct PatronDrawResult {
    PatronDrawType type = PatronDrawType::KnownPatrons;
    std::string key;
    int tokens = 0;

    bool operator==(const PatronDrawResult&) const = default;
};

}  // namespace Fizzwick2
