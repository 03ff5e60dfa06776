/*
 * Works out what a collector holds at a given time, and conversely when it will hold a given
 * amount, with a boost that multiplies the rate for part of the time.
 */
#include "gamedata/venues/Collector.h"

#include <algorithm>

#include "gamedata/Constants.h"

namespace Fizzwick2 {

using Constants::BOOST_MULTIPLIER;

namespace {

float HoursBetween(DateTime from, DateTime to) {
    return static_cast<float>((to - from).TotalHours());
}

}  // namespace

int Collector::AmountAt(DateTime now) const {
    const float sinceCollect = HoursBetween(lastCollect, now);
    const float sinceBoost = HoursBetween(lastBoost, now);
    // Also keeps the upper bound of the clamp below from being negative, as std::clamp needs it to
    // be no less than the lower one.
    if (sinceCollect < 0 || sinceBoost < 0) return 0;

    // Boost hours used up before the last collection do not count again. With a 4-hour boost begun
    // 5 hours ago and a collection 3 hours ago, 2 hours were spent before it, so 2 of the 3 hours
    // since are boosted.
    const float boostSpentBeforeCollect = std::max(sinceBoost - sinceCollect, 0.0f);
    const float boosted = std::clamp(boostHours - boostSpentBeforeCollect, 0.0f, std::min(sinceCollect, sinceBoost));
    const float perHour = static_cast<float>(rate);
    const float produced = (sinceCollect - boosted) * perHour + boosted * perHour * BOOST_MULTIPLIER;
    return static_cast<int>(std::min(produced, static_cast<float>(capacity)));
}

DateTime Collector::TimeOfHolding(int amount, float plainHours) const {
    if (rate == 0) return DateTime::MaxValue();

    const DateTime plain = lastCollect.AddHours(plainHours);
    const DateTime boostEnd = lastBoost.AddHours(boostHours);
    // The boost changes nothing if it starts after the plain fill is done or ended before the
    // collection.
    if (lastBoost >= plain || boostEnd <= lastCollect) return plain;

    // The fill has up to three stretches: before the boost, during it and after it.
    const float perHour = static_cast<float>(rate);
    const float before = std::max(HoursBetween(lastCollect, lastBoost), 0.0f);
    float missing = std::max(static_cast<float>(amount) - before * perHour, 0.0f);
    // The boosted stretch ends with the boost or once the amount is reached, whichever is sooner.
    // If the boost was already running at the collection, only its remainder counts.
    const float during = lastBoost <= lastCollect
                             ? std::min(HoursBetween(lastCollect, boostEnd), plainHours / BOOST_MULTIPLIER)
                             : std::min(boostHours, HoursToProduce(missing) / BOOST_MULTIPLIER);
    missing = std::max(missing - during * perHour * BOOST_MULTIPLIER, 0.0f);
    return lastCollect.AddHours(before + during + HoursToProduce(missing));
}

}  // namespace Fizzwick2
