#pragma once

#include <cstdint>

#include "engine/core/Reflect.h"

namespace Fizzwick2 {

/// Where an experience total stands in a level table. For the player and for workers the three figures count within
/// the level; for a venue they are running totals.
class LevelExpInfo {
public:
    constexpr LevelExpInfo() = default;
    constexpr LevelExpInfo(std::uint16_t level, std::uint64_t currentLevelRequirement,
                           std::uint64_t nextLevelRequirement, std::uint64_t experience)
        : _currentLevel(level),
          _currentLevelRequirement(currentLevelRequirement),
          _nextLevelRequirement(nextLevelRequirement),
          _currentExperience(experience) {}

    std::uint16_t CurrentLevel() const { return _currentLevel; }
    std::uint64_t CurrentLevelRequirement() const { return _currentLevelRequirement; }
    /// 0 when there is no next level.
    std::uint64_t NextLevelRequirement() const { return _nextLevelRequirement; }
    std::uint64_t CurrentExperience() const { return _currentExperience; }

    void SetCurrentLevel(std::uint16_t level) { _currentLevel = level; }
    void SetCurrentLevelRequirement(std::uint64_t value) { _currentLevelRequirement = value; }
    void SetNextLevelRequirement(std::uint64_t value) { _nextLevelRequirement = value; }
    void SetCurrentExperience(std::uint64_t value) { _currentExperience = value; }

    bool operator==(const LevelExpInfo&) const = default;

private:
    std::uint16_t _currentLevel = 0;
    std::uint64_t _currentLevelRequirement = 0;
    std::uint64_t _nextLevelRequirement = 0;
    std::uint64_t _currentExperience = 0;

    REFLECT_RECORD(LevelExpInfo, _currentLevel, _currentLevelRequirement, _nextLevelRequirement, _currentExperience);
};

}  // namespace Fizzwick2
