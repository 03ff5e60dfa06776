/*
 * Builds the record of one level and measures its goal progress in stars.
 */
#include "level/session/PlayedLevel.h"

#include "gamedata/venues/VenueDataController.h"

namespace Fizzwick2 {

// Members are set up in the order of their declaration, so conditions is ready when rules reads
// it.
PlayedLevel::PlayedLevel(int venueIndex, int levelIndex)
    : venue(venueIndex),
      conditions(VenueDataController::Get().GetLevelConditionsForLevel(venueIndex, levelIndex)),
      rules(LevelRules::For(venueIndex, conditions)) {
    dayData->SetCurrentVenue(venue);
    dayData->SetGamesPlayed(1);
    dayData->SetType(Type());
}

bool PlayedLevel::FailsOn(LevelFailType type) const {
    return std::ranges::find(conditions.failTypes, type) != conditions.failTypes.end();
}

GoalProgressUpdate PlayedLevel::GetGoalProgressUpdate() const {
    constexpr float StepWithoutTarget = 0.1f;
    GoalProgressUpdate update{.value = goalProgressValue, .progress = 1, .sourcePos = {0, 0}};
    // Every target reached is taken off, not only the last, so past the second star the progress can be negative.
    int rest = goalProgressValue;
    // With targets 100 and 200 and a value of 150, the first gives a star and leaves 50, so
    // progress is 50 / 200 = 0.25. Once every target is reached it stays 1.
    for (const int target : conditions.goalTargets) {
        if (target > goalProgressValue) {
            update.progress = rest * (target > 0 ? 1.0f / target : StepWithoutTarget);
            break;
        }
        rest -= target;
        ++update.starCount;
    }
    return update;
}

}  // namespace Fizzwick2
