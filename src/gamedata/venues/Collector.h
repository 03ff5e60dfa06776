#pragma once

#include "engine/core/DateTime.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// The arithmetic of one collector: what it holds at some time, and when it will hold some amount.
struct Collector {
    /// Per hour, without a boost.
    int rate = 0;
    int capacity = 0;
    /// Hours from empty to full, without a boost.
    float timeToFill = 0;

    DateTime lastCollect;
    DateTime lastBoost;
    float boostHours = 0;

    bool CanProduce() const { return rate > 0 && capacity > 0; }
    /// Nothing while either date lies in the future.
    int AmountAt(DateTime now) const;
    /// Both answer the end of the calendar for a collector that produces nothing.
    DateTime FullTime() const { return TimeOfHolding(capacity, timeToFill); }
    DateTime FirstValueTime(int amount) const {
        return TimeOfHolding(amount, HoursToProduce(static_cast<float>(amount)));
    }

private:
    float HoursToProduce(float amount) const { return rate == 0 ? 0 : amount / static_cast<float>(rate); }
    DateTime TimeOfHolding(int amount, float plainHours) const;
};

}  // namespace Fizzwick2
