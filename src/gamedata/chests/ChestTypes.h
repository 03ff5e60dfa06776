#pragma once

#include <utility>
#include <vector>

#include "engine/core/Reflect.h"

namespace Fizzwick2 {

enum class ChestType { Wooden = 1, Bronze = 2, Silver = 3, Gold = 4 };
REFLECT_ENUM(ChestType, Wooden, Bronze, Silver, Gold);

/// Where a queued chest came from.
enum class ChestRewardType { Undefined, WeeklyChest, LoginRewardChest, LevelReward, ChallengeReward };
REFLECT_ENUM(ChestRewardType, Undefined, WeeklyChest, LoginRewardChest, LevelReward, ChallengeReward);

/// The kinds of thing a chest can hold.
enum class ChestDrawType { Coins, Premium, CoinDoubler, Avatar, EventTicket, PatronToken };
REFLECT_ENUM(ChestDrawType, Coins, Premium, CoinDoubler, Avatar, EventTicket, PatronToken);

/// False for the values that only a damaged save can hold.
constexpr bool IsKnown(ChestType type) {
    return type >= ChestType::Wooden && type <= ChestType::Gold;
}

/// So many chests of one type.
class ChestRewardItem {
public:
    ChestRewardItem() = default;
    ChestRewardItem(Fizzwick2::ChestType type, int count) : _chestType(type), _chestCount(count) {}

    Fizzwick2::ChestType ChestType() const { return _chestType; }
    int ChestCount() const { return _chestCount; }

    /// A single chest is written as its type.
    static ChestRewardItem FromNode(const Engine::Node& node) { return {Engine::Read<Fizzwick2::ChestType>(node), 1}; }

private:
    Fizzwick2::ChestType _chestType = Fizzwick2::ChestType::Wooden;
    int _chestCount = 1;

    REFLECT_RECORD(ChestRewardItem, _chestType, _chestCount);
};

/// The chests of a level reward or a login day.
class ChestReward {
public:
    ChestReward() = default;
    explicit ChestReward(std::vector<ChestRewardItem> chests) : _chests(std::move(chests)) {}

    const std::vector<ChestRewardItem>& Chests() const { return _chests; }
    bool HasChests() const { return !_chests.empty(); }

    /// Written as the bare list.
    static ChestReward FromNode(const Engine::Node& node) {
        return ChestReward(Engine::Read<std::vector<ChestRewardItem>>(node));
    }

private:
    std::vector<ChestRewardItem> _chests;

    REFLECT_RECORD(ChestReward, _chests);
};

/// A chest that waits to be opened. The field names are part of the save format.
class ChestRewardQueueItem {
public:
    ChestRewardQueueItem() = default;
    ChestRewardQueueItem(Fizzwick2::ChestType type, Fizzwick2::ChestRewardType source) : _ct(type), _rt(source) {}

    Fizzwick2::ChestType ChestType() const { return _ct; }
    Fizzwick2::ChestRewardType ChestRewardType() const { return _rt; }

    bool operator==(const ChestRewardQueueItem&) const = default;

private:
    Fizzwick2::ChestType _ct{};
    Fizzwick2::ChestRewardType _rt{};

    REFLECT_RECORD(ChestRewardQueueItem, _ct, _rt);
};

}  // namespace Fizzwick2
