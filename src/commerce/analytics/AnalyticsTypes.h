/*
 * Declares the cases that analytics ids tell apart; AnalyticsDataFW2.cpp finds their names by
 * position, so the enumerators must count from 0 in the order of its lists, and a new one needs a
 * name there.
 */
#pragma once

namespace Fizzwick2 {

enum class FailureReason { Goal, FailCondition, Restart };
enum class RewardType { QuestReward, PPLevelUpReward, LevelCompletionReward, ChallengeCompletionReward, UpgradeReward };
enum class UpgradeType { ShopItemUpgrade, FurnishingUpgrade };
enum class BonusType { CoinDoubler, RewardedAdDoubler };
enum class ManaRefillType { AdhocMana, ManaRefill };
enum class ModeName { Classic, Endless };
enum class AchievementTier { Bronze, Silver, Gold };
enum class RewardedAdPlacement {
    PotluckParty,
    DoubleLoginReward,
    DoubleEarnings,
    CoinCollectorBoost,
    AppetizerCollectorBoost,
    RefillMana,
};

}  // namespace Fizzwick2
