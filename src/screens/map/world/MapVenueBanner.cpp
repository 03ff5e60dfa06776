/*
 * Draws a venue's level and experience, either at once or as a timed count. Follow subscribes to
 * three signals, and each handler ignores other venues; all paths end in Draw.
 */
#include "screens/map/world/MapVenueBanner.h"

#include <algorithm>

#include "gamedata/venues/VenueDataController.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(MapVenueBanner);

void MapVenueBanner::Follow(int venueID) {
    UpdatePPLevel(venueID);
    Receive<UpdatePPLevelEvent>([this, venueID](const UpdatePPLevelEvent& event) {
        if (event.venueIndex == venueID) UpdatePPLevel(venueID);
    });
    Receive<ShowVenueSnapshotValues>([this, venueID](const ShowVenueSnapshotValues& shown) {
        if (shown.venueID != venueID) return;
        Draw(shown.shownVenueLevel, shown.shownVenueExp, shown.shownVenueLevelReq, shown.shownVenueNextLevelReq);
    });
    Receive<AnimateMapPPEvent>([this, venueID](const AnimateMapPPEvent& count) {
        if (count.venueID == venueID) RestartRoutine(_counting, CountingUp(count));
    });
}

void MapVenueBanner::UpdatePPLevel(int venueID) {
    // A count still running would draw over the fresh values on its next frame.
    _counting.Stop();
    const LevelExpInfo info = VenueDataController::Get().VenueLevelInfo(venueID);
    Draw(info.CurrentLevel(), info.CurrentExperience(), info.CurrentLevelRequirement(), info.NextLevelRequirement());
}

Routine MapVenueBanner::CountingUp(AnimateMapPPEvent count) {
    const auto draw = [&](float experience) {
        Draw(count.shownVenueLevel, experience, count.shownVenueLevelReq, count.shownVenueNextLevelReq);
    };
    for (float elapsed = 0; elapsed < count.timeToTake; elapsed += Time::Delta()) {
        draw(Lerp(count.startValue, count.endvalue, elapsed / count.timeToTake));
        co_await NextFrame();
    }
    // The loop stops short of the end value, so it is drawn here. With a timeToTake of 0 the loop
    // is skipped and nothing is divided by it.
    draw(count.endvalue);
}

void MapVenueBanner::Draw(int level, float experience, float requirement, float nextRequirement) {
    // With requirement 100, next requirement 300 and experience 150, progress is 50 / 200 = 0.25.
    // The lower bound of 1 keeps the division valid when both requirements are equal.
    const float progress = std::max(experience - requirement, 0.0f) / std::max(nextRequirement - requirement, 1.0f);
    _progressGroup->SetProgress(level, progress, std::to_string(static_cast<int>(experience)));
}

}  // namespace Fizzwick2
