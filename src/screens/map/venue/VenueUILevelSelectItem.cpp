/*
 * Fills the venue screen's level cells and the row for the classic and endless modes, and
 * publishes ShowLevelDetails when one is pressed. Both set their lock from the furthest level
 * completed, and RefusePress decides whether a press goes through.
 */
#include "screens/map/venue/VenueUILevelSelectItem.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "gamedata/catalogue/GameDataController.h"
#include "gamedata/venues/VenueDataController.h"
#include "screens/level/LevelScreenSignals.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(VenueUILevelSelectItem);
REGISTER_COMPONENT(VenueUISpecialModesRow);

void VenueUILevelSelectItem::SetLevelData(const VenueData& venue, int level) {
    _venue = venue.VenueID();
    _level = level;

    const auto& venues = VenueDataController::Get();
    const int furthest = venues.FurthestLevelCompleted(_venue);
    // Cells past the normal levels ask for all the normal ones: with 40 of them, index 12 requires
    // 12 and index 43 requires 40.
    const int required = std::min(level, venue.NormalLevelCount());
    SetLock(furthest < required, required);

    const auto& catalogue = GameDataController::Get();
    const LevelGoalType goal = venue.GetGoalTypeForIndex(level);
    const bool isChallenge = venue.GetLevelTypeForIndex(level) == LevelType::Challenge;
    // A completed challenge counts as one star and an unfinished one as none.
    const int stars = isChallenge ? venues.ChallengeIsCompleted(_venue, venue.LevelValue(level))
                                  : venues.GetLevelStars(_venue, level);
    _levelImage->SetSprite(isChallenge ? catalogue.ChallengeSpriteForGoalType(goal)
                                       : catalogue.LevelSpriteForGoalType(goal));
    _levelText->SetText(std::to_string(venue.LevelNumberVisible(level)));
    // The level equal to the furthest count is the first not yet completed. With a count of 5,
    // cells 0 to 5 are open and 5 is marked.
    _nextMark->SetActive(level == furthest && !isChallenge);
    // Lights the first stars and turns off the rest, so a reused cell keeps none from before.
    for (int index = 0; const auto& star : _stars) star->SetActive(index++ < stars);
}

void VenueUILevelSelectItem::DidPressScrollerItem() {
    if (!RefusePress(*Owner())) Publish(ShowLevelDetails{_venue, _level});
}

void VenueUISpecialModesRow::SetSpecialData(const VenueData& venue) {
    // Only the pointer is kept, so the venue must outlive the row's use of it.
    _venue = &venue;
    const auto& venues = VenueDataController::Get();
    SetLock(venues.FurthestLevelCompleted(venue.VenueID()) < venue.NormalLevelCount(), venue.NormalLevelCount());
    // Both modes open after all the normal levels, but endless has its own bubble, which needs its
    // own text.
    SetUnlockText(*_endlessTooltip, venue.NormalLevelCount());
    _classicModeScore->SetText(ToText(venues.ClassicHighScore(venue.VenueID())));
    _endlessModeScore->SetText(ToText(venues.EndlessHighScore(venue.VenueID())));
}

void VenueUISpecialModesRow::DidPressClassicMode() {
    if (!RefusePress(*_classicButton)) Publish(ShowLevelDetails{_venue->VenueID(), _venue->ClassicIndex()});
}

void VenueUISpecialModesRow::DidPressEndlessMode() {
    // Passes endless's own bubble and its last recorded state, where the classic press relies on
    // the cell's.
    if (!RefusePress(*_endlessButton, *_endlessTooltip, _endlessTooltipWasShown))
        Publish(ShowLevelDetails{_venue->VenueID(), _venue->EndlessIndex()});
}

void VenueUISpecialModesRow::Update() {
    VenueUIScrollItem::Update();
    // Records whether the bubble was up as of this update, so a later press can be judged by the
    // state before it.
    _endlessTooltipWasShown = _endlessTooltip->IsShown();
}

}  // namespace Fizzwick2
