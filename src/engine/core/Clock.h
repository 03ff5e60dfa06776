#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/DateTime.h"

namespace Engine {

/// The device's clock and time zone. The player can set both, so game timers use the trusted clock instead.
class Clock {
public:
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }

    /// How far local time is ahead of UTC at a moment given in UTC.
    static TimeSpan OffsetAt(DateTime utc);
    /// The same for a reading of the local clock. `secondPass` chooses between the two meanings of a repeated hour.
    static TimeSpan OffsetOfLocalTime(DateTime local, bool secondPass);
};

/// Replaces the device's clock for as long as it lives. `utcNow` answers in UTC.
class ScopedTimeSource {
public:
    explicit ScopedTimeSource(std::function<DateTime()> utcNow);
    ~ScopedTimeSource();
    ScopedTimeSource(const ScopedTimeSource&) = delete;
    ScopedTimeSource& operator=(const ScopedTimeSource&) = delete;

private:
    std::function<DateTime()> _replaced;
};

/// Replaces the device's time zone for as long as it lives.
class ScopedTimeZone {
public:
    /// Takes a name such as "Europe/Berlin" or "UTC", and throws `std::invalid_argument` for an unknown one.
    explicit ScopedTimeZone(const std::string& name);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

    struct Rules;

private:
    std::shared_ptr<const Rules> _replaced;
};

}  // namespace Engine
