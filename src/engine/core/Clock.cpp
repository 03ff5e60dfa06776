/*
 * Answers what time it is and how far local time is from UTC, using the system clock and ICU's
 * zone rules. Two file-wide variables can replace these sources; the scoped classes swap them in
 * and put the old ones back. Scopes of one kind must therefore end in the reverse order of their
 * start.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include <unicode/basictz.h>

namespace Engine {

struct ScopedTimeZone::Rules {
    std::unique_ptr<icu::TimeZone> zone;
};

namespace {

std::function<DateTime()> timeSource;
std::shared_ptr<const ScopedTimeZone::Rules> chosenZone;

const icu::BasicTimeZone& Zone() {
    // Created once, at first use, and kept for the rest of the run.
    static const std::unique_ptr<icu::TimeZone> deviceZone(icu::TimeZone::createDefault());
    // Every zone that ICU creates is a BasicTimeZone.
    return static_cast<const icu::BasicTimeZone&>(chosenZone ? *chosenZone->zone : *deviceZone);
}

UDate ToIcuDate(DateTime time) {
    return static_cast<UDate>((time - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerMillisecond);
}

}  // namespace

DateTime Clock::UtcNow() {
    if (timeSource) return timeSource().WithKind(DateTimeKind::Utc);
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count());
}

TimeSpan Clock::OffsetAt(DateTime utc) {
    int32_t standard = 0, daylight = 0;
    UErrorCode status = U_ZERO_ERROR;
    Zone().getOffset(ToIcuDate(utc), false, standard, daylight, status);
    return TimeSpan::FromMilliseconds(standard + daylight);
}

TimeSpan Clock::OffsetOfLocalTime(DateTime local, bool secondPass) {
    int32_t standard = 0, daylight = 0;
    UErrorCode status = U_ZERO_ERROR;
    // A reading in the hour that spring skips takes the offset from before the change. In Berlin's
    // repeated autumn hour, 02:30 gives two hours on the first pass and one on the second.
    Zone().getOffsetFromLocal(ToIcuDate(local), UCAL_TZ_LOCAL_FORMER,
                              secondPass ? UCAL_TZ_LOCAL_LATTER : UCAL_TZ_LOCAL_FORMER, standard, daylight, status);
    return TimeSpan::FromMilliseconds(standard + daylight);
}

ScopedTimeSource::ScopedTimeSource(std::function<DateTime()> utcNow)
    : _replaced(std::exchange(timeSource, std::move(utcNow))) {}

ScopedTimeSource::~ScopedTimeSource() {
    timeSource = std::move(_replaced);
}

ScopedTimeZone::ScopedTimeZone(const std::string& name) {
    auto rules = std::make_shared<Rules>();
    rules->zone.reset(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name)));
    // ICU answers an unknown name with its unknown zone, not null. Throwing before the exchange
    // matters, as no destructor would run to restore `chosenZone`.
    if (*rules->zone == icu::TimeZone::getUnknown())
        throw std::invalid_argument("There is no time zone \"" + name + '"');
    _replaced = std::exchange(chosenZone, std::move(rules));
}

ScopedTimeZone::~ScopedTimeZone() {
    chosenZone = std::move(_replaced);
}

}  // namespace Engine
