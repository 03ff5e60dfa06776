/*
 * Bundles spendable amounts and experience points into small value types that start at zero. They
 * have no setters, so changing an amount means assigning a new object. The types that hold
 * resources report having some as soon as one amount is above 0, so zeros and negatives count as
 * nothing. Amounts are stored as given, without a range check.
 */
#pragma once

#include <algorithm>

#include "engine/core/Reflect.h"

namespace Fizzwick2 {

/// An amount of the three spendable resources: a cost, a price or a reward.
class ResourceValues {
public:
    constexpr ResourceValues() = default;
    constexpr ResourceValues(int coins, int gems, int mana) : _coins(coins), _gems(gems), _mana(mana) {}

    constexpr int Coins() const { return _coins; }
    constexpr int Premium() const { return _gems; }
    constexpr int Mana() const { return _mana; }
    // The largest single amount, not the sum: 50 coins, 3 gems and 0 mana give 50.
    constexpr int MaxValue() const { return std::max({_coins, _gems, _mana}); }
    // One positive amount is enough: (-5, 0, 2) has resources, (-5, 0, 0) has none.
    constexpr bool HasResources() const { return MaxValue() > 0; }

    // Each amount is scaled on its own, and each product must fit an int.
    constexpr ResourceValues operator*(int multiplier) const {
        return {_coins * multiplier, _gems * multiplier, _mana * multiplier};
    }
    bool operator==(const ResourceValues&) const = default;

private:
    int _coins = 0;
    int _gems = 0;
    int _mana = 0;

    REFLECT_RECORD(ResourceValues, _coins, _gems, _mana);
};

/// Resources together with player experience (XP) and venue experience (PP).
class ResourceReward {
public:
    constexpr ResourceReward() = default;
    // Resources come first here although the fields start with experience. All five are ints, so
    // swapped arguments still compile.
    constexpr ResourceReward(int coins, int gems, int mana, int xp, int pp)
        : _xp(xp), _pp(pp), _coins(coins), _gems(gems), _mana(mana) {}

    constexpr int ExperiencePoints() const { return _xp; }
    constexpr int PatronPoints() const { return _pp; }
    constexpr int Coins() const { return _coins; }
    constexpr int Premium() const { return _gems; }
    constexpr int Mana() const { return _mana; }
    /// Experience does not count as a resource.
    constexpr bool HasResources() const { return _coins > 0 || _gems > 0 || _mana > 0; }

    bool operator==(const ResourceReward&) const = default;

private:
    int _xp = 0;
    int _pp = 0;
    int _coins = 0;
    int _gems = 0;
    int _mana = 0;

    REFLECT_RECORD(ResourceReward, _xp, _pp, _coins, _gems, _mana);
};

/// Player experience and venue experience.
class ExperienceValues {
public:
    constexpr ExperienceValues() = default;
    constexpr ExperienceValues(int xp, int pp) : _xp(xp), _pp(pp) {}

    constexpr int ExperiencePoints() const { return _xp; }
    constexpr int PatronPoints() const { return _pp; }

private:
    int _xp = 0;
    int _pp = 0;

    REFLECT_RECORD(ExperienceValues, _xp, _pp);
};

}  // namespace Fizzwick2
