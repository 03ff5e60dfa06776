#pragma once

#include <array>
#include <vector>

#include "gamedata/levels/LevelReward.h"
#include "gamedata/levels/LevelTypes.h"

namespace Fizzwick2 {

/// What the results screen shows besides the statistics: emblems, what lost the level, and experience by its source.
class ResultStats {
public:
    using Emblems = std::array<bool, 3>;

    /// Endless play: patrons, time, earnings. Classic play: patrons, everybody happy, nothing spoilt.
    const Emblems& EmblemStatus() const { return _emblemStatus; }
    void SetEmblemStatus(const Emblems& emblems) { _emblemStatus = emblems; }

    const std::vector<LevelFailType>& FailedConditions() const { return _failedConditions; }
    void AddFailedCondition(LevelFailType type) { _failedConditions.push_back(type); }

    int TotalEarnedXP() const { return PatronGivenXP() + LevelCompleteXP(); }
    int PatronGivenXP() const { return _patronXP; }
    int LevelCompleteXP() const { return _reward.ExperiencePoints(); }
    int TotalEarnedPP() const { return PatronGivenPP() + LevelCompletePP(); }
    /// Patrons who leave with orders open take some away, so this can be negative.
    int PatronGivenPP() const { return _patronPP; }
    int LevelCompletePP() const { return _reward.PatronPoints(); }

    void AddPatronExperience(int xp, int pp) {
        _patronXP += xp;
        _patronPP += pp;
    }

    // All 0 unless the level was won for the first time.
    int LevelRewardCoins() const { return _reward.Coins(); }
    int LevelRewardPremium() const { return _reward.Premium(); }
    int LevelRewardMana() const { return _reward.Mana(); }
    int LevelRewardAppetizers() const { return _rewardAppetizers; }

    void SetLevelReward(const LevelReward& reward) {
        _reward = reward.reward;
        _rewardAppetizers = reward.appetizers;
    }

private:
    Emblems _emblemStatus{};
    std::vector<LevelFailType> _failedConditions;
    int _patronXP = 0;
    int _patronPP = 0;
    ResourceReward _reward;
    int _rewardAppetizers = 0;
};

}  // namespace Fizzwick2
