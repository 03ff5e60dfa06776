/*
 * Drives the header's player and venue levels from a snapshot of old values to the saved ones.
 * Requests for either level join one queue. A request measures the gain since the snapshot,
 * launches icons, and starts a count-up that begins when they land. If a level was crossed, it
 * also publishes the level-up, clears the snapshot and waits for the level-up's deferred. The
 * values on display are kept apart from the snapshots, so a gain already shown is not counted
 * again.
 */
#include "screens/player/header/ExperienceGauges.h"

#include "framework/motion/Lerper.h"
#include "gamedata/GameDataSignals.h"
#include "gamedata/catalogue/GameDataController.h"
#include "gamedata/venues/VenueDataController.h"
#include "persistence/PlayerDataController.h"
#include "screens/map/MapSignals.h"
#include "screens/map/PopupSignals.h"
#include "screens/player/LevelProgress.h"
#include "screens/player/header/VenueExpTarget.h"

namespace Fizzwick2 {
namespace {

// Measured from the launch of the icons. A request without a level-up ends after this time, even
// if its count-up is still running.
constexpr float SecondsAfterBurst = 0.5f;

/// The venue whose experience the header follows. It outlives the header.
struct TrackedVenue {
    int id = 0;
};

int& CurrentSelectedVenueID() {
    return Runtime::Get<TrackedVenue>().id;
}

PlayerDataController& Player() {
    return PlayerDataController::Get();
}

VenueDataController& Venues() {
    return VenueDataController::Get();
}

int Experience(const LevelExpInfo& info) {
    return static_cast<int>(info.CurrentExperience());
}

/// The same level with its experience part of the way to `end`.
LevelExpInfo Towards(LevelExpInfo info, std::uint64_t end, float progress) {
    info.SetCurrentExperience(FloorToInt(Lerp<float>(info.CurrentExperience(), end, progress)));
    return info;
}

Routine After(Promise turn, Routine request) {
    co_await turn;
    co_await NextFrame();
    co_await std::move(request);
}

}  // namespace

REGISTER_COMPONENT(ExperienceGauges);

void ExperienceGauges::OnEnable() {
    ReceiveWhileEnabled<OnVenueSnapshotTaken>(&ExperienceGauges::ShowVenueSnapshot);
    ReceiveWhileEnabled<OpenVenueSignal>([this](const OpenVenueSignal& opened) {
        // The exchange stores the new venue and yields the old one, so reopening the same venue
        // leaves the gauge as it is.
        if (std::exchange(CurrentSelectedVenueID(), opened.venue) == opened.venue) return;
        ShowVenue(Venues().VenueLevelInfo(opened.venue));
    });
}

// The missing snapshots are taken first because the lines below dereference them. The signal goes
// last: ShowVenueSnapshot sets both the selected venue and the shown values that it carries.
void ExperienceGauges::Open() {
    if (!Player().HasPlayerInfoSnapshot()) Player().TakePlayerInfoSnapshot();
    if (!Venues().HasVenueInfoSnapshot()) Venues().TakeVenueInfoSnapshot(CurrentSelectedVenueID());
    ShowPlayer(Player().GetPlayerInfoSnapshot()->LastPlayerEXP());
    ShowVenueSnapshot();
    Publish(ShowVenueSnapshotValues{CurrentSelectedVenueID(), Experience(_shownVenue), _shownVenue.CurrentLevel(),
                                    static_cast<int>(_shownVenue.CurrentLevelRequirement()),
                                    static_cast<int>(_shownVenue.NextLevelRequirement())});
}

// Needs an existing venue snapshot. The snapshot's venue becomes the selected one, whichever was
// selected before.
void ExperienceGauges::ShowVenueSnapshot() {
    const auto snapshot = Venues().GetVenueInfoSnapshot();
    CurrentSelectedVenueID() = snapshot->VenueID();
    ShowVenue(snapshot->LastVenueInfo());
}

// Compares levels, not experience. A fall from level 5 to 4 is shown at once, while a rise is left
// to the animations.
void ExperienceGauges::ShowIfFallen() {
    const LevelExpInfo player = Player().CurrentPlayerLevelInfo();
    if (player.CurrentLevel() < _shownPlayer.CurrentLevel()) ShowPlayer(player);
    const LevelExpInfo venue = Venues().VenueLevelInfo(CurrentSelectedVenueID());
    if (venue.CurrentLevel() < _shownVenue.CurrentLevel()) ShowVenue(venue);
}

void ExperienceGauges::TakeSnapshots() {
    const LevelExpInfo level = Player().CurrentPlayerLevelInfo();
    const auto player = Player().GetPlayerInfoSnapshot();
    // With a snapshot at level 4 and the player now at 5, the old snapshot stays, so that
    // AnimatePlayer can still find the level-up. At equal levels it is replaced.
    if (!player || player->LastPlayerEXP().CurrentLevel() >= level.CurrentLevel()) {
        Player().TakePlayerInfoSnapshot();
        ShowPlayer(level);
    }
    const auto venue = Venues().GetVenueInfoSnapshot();
    // The old snapshot is judged by its own venue, but a new one is taken of the selected venue,
    // which may differ.
    if (!venue || venue->LastVenueInfo().CurrentLevel() >= Venues().VenueLevelInfo(venue->VenueID()).CurrentLevel()) {
        Venues().TakeVenueInfoSnapshot(CurrentSelectedVenueID());
    }
}

Promise ExperienceGauges::HandleXPPromise(Vec2 source, bool fromMapRoot) {
    return Enqueue(AnimatePlayer(source, fromMapRoot));
}

Promise ExperienceGauges::HandlePPPromise(Vec2 source, bool fromMapRoot) {
    return Enqueue(AnimateVenue(source, fromMapRoot));
}

// Each request waits for the one before it, so player and venue animations share one line. The
// last request cannot finish before the earlier ones, which is why IsBusy needs to look at that
// one alone.
Promise ExperienceGauges::Enqueue(Routine request) {
    return _lastRequest = StartRoutine(After(_lastRequest, std::move(request))).Completion();
}

Routine ExperienceGauges::AnimatePlayer(Vec2 source, bool fromMapRoot) {
    // An earlier request may have ended with its count-up still running. Waiting for it lets this
    // one start from a settled value.
    co_await _playerCountUp;
    const LevelExpInfo now = Player().CurrentPlayerLevelInfo();
    const auto snapshot = Player().GetPlayerInfoSnapshot();
    if (!snapshot) co_return ShowPlayer(now);

    const LevelExpInfo before = snapshot->LastPlayerEXP();
    const bool isLevelUp = now.CurrentLevel() > before.CurrentLevel();
    // The snapshot can be older than the display. If an earlier request already brought the gauge
    // to the saved value, no icons fly a second time.
    if (const int gain = Experience(now) - Experience(before); gain != 0 && now != _shownPlayer) {
        const OnResourceEarned burst{.type = ResourceType::Exp, .amount = gain, .sourcePosition = source};
        const Promise landed = _flights->Launch(burst);
        _playerCountUp = StartRoutine(CountUpPlayer(burst, _shownPlayer, now));
        if (!isLevelUp) co_return co_await Seconds(SecondsAfterBurst);
        // A level-up is held back until the icons have landed.
        co_await landed;
    }
    if (!isLevelUp) co_return;

    const ShowPlayerLevelUp levelUp{{}, before.CurrentLevel(), now.CurrentLevel(), fromMapRoot};
    Publish(levelUp);
    // Clearing the snapshot uses up the crossing, so a later request does not announce the same
    // level again.
    Player().ClearPlayerInfoSnapshot();
    Player().Save(SaveDataType::SoftData);
    Publish<UpdateResourceEvent>();
    // The count-up may still be filling the old level's bar. It is stopped first, or its next step
    // would overwrite the final value.
    _playerCountUp.Stop();
    ShowPlayer(now);
    // Keeps the queue waiting until the level-up has been dealt with.
    co_await levelUp.deferred;
}

Routine ExperienceGauges::AnimateVenue(Vec2 source, bool fromMapRoot) {
    co_await _venueCountUp;
    const auto snapshot = Venues().GetVenueInfoSnapshot();
    // The venue to animate is known from the snapshot alone, so without one there is nothing to
    // show.
    if (!snapshot) co_return;

    const int venue = snapshot->VenueID();
    const LevelExpInfo before = snapshot->LastVenueInfo();
    const LevelExpInfo now = Venues().VenueLevelInfo(venue);
    const bool isLevelUp = now.CurrentLevel() > before.CurrentLevel();
    if (const int gain = Experience(now) - Experience(before); gain != 0 && now != _shownVenue) {
        // With the header's venue panel hidden, the icons get the venue's own target as their
        // destination.
        const Ref<GameObject> banner = _venuePPPanel->IsShown() ? nullptr : VenueExpTarget::Of(venue);
        const OnResourceEarned burst{true, ResourceType::VenueExp, gain, source, banner, venue};
        const Promise landed = _flights->Launch(burst);
        _venueCountUp = StartRoutine(CountUpVenue(burst, _shownVenue, now));
        if (!isLevelUp) co_return co_await Seconds(SecondsAfterBurst);
        co_await landed;
    }
    if (!isLevelUp) co_return;

    const ShowVenueLevelUp levelUp{{}, venue, before.CurrentLevel(), now.CurrentLevel(), fromMapRoot};
    Publish(levelUp);
    Venues().ClearVenueInfoSnapshot();
    Player().Save(SaveDataType::SoftData);
    _venueCountUp.Stop();
    ShowVenue(now);
    Publish(UpdatePPLevelEvent{venue});
    co_await levelUp.deferred;
}

// The arguments are copies because this routine can outlive the AnimatePlayer call that started
// it. From 80 of 100 at level 4 to 30 at level 5, the bar runs from 80 to 100, and AnimatePlayer
// then shows the 30.
Routine ExperienceGauges::CountUpPlayer(OnResourceEarned burst, LevelExpInfo from, LevelExpInfo to) {
    co_await burst.deferred;
    // The player's experience counts within a level, so across one the bar just fills up.
    const auto end = to.CurrentLevel() > from.CurrentLevel() ? from.NextLevelRequirement() : to.CurrentExperience();
    co_await Lerper::Lerping(this, ResourceFlights::CountUpTime(burst.type, burst.amount), Curve::Linear,
                             [&](float progress) { ShowPlayer(Towards(from, end, progress)); });
}

Routine ExperienceGauges::CountUpVenue(OnResourceEarned burst, LevelExpInfo from, LevelExpInfo to) {
    co_await burst.deferred;
    const float seconds = ResourceFlights::CountUpTime(burst.type, burst.amount);
    // Sent just before the header's own count and with the same duration, so that the map can move
    // in step with it.
    Publish(AnimateMapPPEvent{.venueID = burst.optionalID,
                              .shownVenueLevel = from.CurrentLevel(),
                              .shownVenueLevelReq = static_cast<int>(from.CurrentLevelRequirement()),
                              .shownVenueNextLevelReq = static_cast<int>(from.NextLevelRequirement()),
                              .startValue = static_cast<float>(from.CurrentExperience()),
                              .endvalue = static_cast<float>(to.CurrentExperience()),
                              .timeToTake = seconds});
    co_await Lerper::Lerping(this, seconds, Curve::Linear,
                             [&](float progress) { ShowVenue(Towards(from, to.CurrentExperience(), progress)); });
}

void ExperienceGauges::ShowPlayer(const LevelExpInfo& info) {
    _shownPlayer = info;
    const LevelProgress progress(info);
    const auto& catalogue = GameDataController::Get();
    _xpLevel->SetProgress(progress.fill, progress.text, std::to_string(progress.level));
    _xpLevel->SetImage(
        catalogue.IconSpriteForIcon(progress.isMaxed ? IconType::Experience_XP_Max : IconType::Experience_XP));
}

// Venue experience runs on across levels, so the level's start is subtracted. With 350 in a level
// from 200 to 500, the fill is 150 / 300 = 0.5. The clamp holds the bar full when a count passes
// 500, and a span of at least 1 prevents a division by zero.
void ExperienceGauges::ShowVenue(const LevelExpInfo& info) {
    _shownVenue = info;
    const auto start = static_cast<float>(info.CurrentLevelRequirement());
    const float span = std::max(static_cast<float>(info.NextLevelRequirement()) - start, 1.0f);
    const bool isMaxed = info.CurrentLevel() >= Constants::MAX_VENUE_LEVEL;
    const float fill = isMaxed ? 1 : Clamp01((static_cast<float>(info.CurrentExperience()) - start) / span);
    _ppLevel->SetProgress(info.CurrentLevel(), fill, std::to_string(info.CurrentExperience()));
}

}  // namespace Fizzwick2
