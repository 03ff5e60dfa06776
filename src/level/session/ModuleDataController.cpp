/*
 * Keeps the counters of the current level in ModuleDataService and answers from them whether its
 * limit is reached. SetLimits starts a level, after which SetTimer and the two Add methods move
 * the counters. The displayed number follows the clock or the patrons who entered, depending on
 * the limit type.
 */
#include "level/session/ModuleDataController.h"

#include "gamedata/Constants.h"
#include "level/session/ModuleDataService.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(ModuleDataService);

namespace {

// Warns at the first mark, then ticks for each second down to 1 and stays silent at 0.
void SoundCountdown(int secondsLeft) {
    if (secondsLeft == Constants::TIMER_WARNING_INITIAL) {
        AudioManager::Get().PlaySFX(AudioId::TimerWarning);
    } else if (secondsLeft > 0 && secondsLeft <= Constants::TIMER_WARNING_MINIMUM) {
        AudioManager::Get().PlaySFX(AudioId::Tick);
    }
}

}  // namespace

const Reactive<int>& ModuleDataController::LimitDisplay() const {
    return Service().limitDisplay;
}

const Reactive<int>& ModuleDataController::PatronsLoaded() const {
    return Service().patronsLoaded;
}

int ModuleDataController::PatronsEntered() const {
    return Service().patronsEntered;
}

LevelLimitType ModuleDataController::LimitType() const {
    return Service().limitType;
}

float ModuleDataController::TimeLimit() const {
    return Service().timeLimit;
}

int ModuleDataController::SpawnLimit() const {
    return Service().spawnLimit;
}

void ModuleDataController::SetLimits(LevelLimitType limitType, float timeLimit, int spawnLimit, bool isClassic) {
    ModuleDataService& service = Service();
    service.limitType = limitType;
    service.timeLimit = timeLimit;
    service.spawnLimit = spawnLimit;
    service.isClassic = isClassic;
    service.patronsEntered = 0;
    service.patronsLoaded.Set(0);
    service.limitDisplay.Set(limitType == LevelLimitType::Patrons ? spawnLimit : 0);
    // The new limits must be stored first: for a timed level this call puts the full time on
    // display.
    SetTimer(0);
}

void ModuleDataController::SetTimer(float secondsPlayed) {
    Reactive<int>& display = Service().limitDisplay;
    if (LimitType() == LevelLimitType::Endless) display.Set(FloorToInt(secondsPlayed));
    if (LimitType() != LevelLimitType::Time) return;

    // Rounding up keeps 1 on display until time is really up: 60 seconds with 59.4 played shows 1.
    const int secondsLeft = std::max(0, CeilToInt(TimeLimit() - secondsPlayed));
    // The clock moves many times a second, so without this the same second would sound again and
    // again.
    if (secondsLeft == display.Value()) return;
    display.Set(secondsLeft);
    SoundCountdown(secondsLeft);
}

void ModuleDataController::AddPatronsLoaded() {
    Service().patronsLoaded.Set(PatronsLoaded().Value() + 1);
}

void ModuleDataController::AddPatronsEntered() {
    ++Service().patronsEntered;
    if (LimitType() == LevelLimitType::Patrons)
        Service().limitDisplay.Set(std::max(0, SpawnLimit() - PatronsEntered()));
}

// Counts patrons who entered, whereas AdmitsMorePatrons counts seats given: with a limit of 20, 20
// seated and 18 entered, nobody more is admitted, yet this is still false.
bool ModuleDataController::AllPatronsSpawned() const {
    return !Service().isClassic && PatronsEntered() >= SpawnLimit();
}

bool ModuleDataController::AdmitsMorePatrons() const {
    return LimitType() != LevelLimitType::Patrons || PatronsLoaded().Value() < SpawnLimit();
}

}  // namespace Fizzwick2
