#pragma once

#include "guidance/tutorial/TutorialTypes.h"

namespace Fizzwick2 {

/// Activate a step of the venue or collection screens.
struct TutorialActivateVenueUIStep {
    VenueUITutorialType type{};
};

/// Fill a tub at once.
struct TutorialAutoFillTub {
    int fillValue = 0;
};

/// Ask for notifications.
struct TutorialCallNotificationPrompt {};

/// Close the patron screen.
struct TutorialClosePatronUI {};

/// Close the venue screen.
struct TutorialCloseVenueUI {};

/// Throwing away costs nothing.
struct TutorialDisableTrashCost {};

/// The tutorial fade-out finished.
struct TutorialFadeOutAnimationDone {};

/// Give the tokens of the patron Bart.
struct TutorialGiveBartTokens {};

/// Give appetizers for a venue.
struct TutorialGiveGiggleBerries {
    int venueIndex = 0;
};

/// The next patron party costs nothing.
struct TutorialMakeNextShindigFree {};

/// The next patron level-up costs nothing.
struct TutorialMakePatronLevelUpFree {};

/// The next shop-item upgrade costs nothing.
struct TutorialMakeShopItemFree {};

/// Remove the focus fade.
struct TutorialMapResetFade {};

/// Fade everything but a focus target.
struct TutorialMapSetFade {
    UIFocusTarget target{};
};

/// Multiply patron patience.
struct TutorialMultiplyPatronpatience {
    float multiplier = 0;
};

/// Pause or resume the burn timer of the grill.
struct TutorialPauseBurnTimer {
    bool paused = false;
};

/// Pause or resume the combo timer, optionally at a percentage.
struct TutorialPauseComboTimer {
    bool paused = false;
    float stopAtPercent = 0;
};

/// Pause or resume the level timer.
struct TutorialPauseLevelTimer {
    bool paused = false;
};

/// Pause or resume patron patience, optionally at a percentage.
struct TutorialPausePatronPatience {
    bool paused = false;
    float stopAtPercent = 0;
};

/// A tutorial sequence finished.
struct TutorialSequenceDone {};

/// Highlight, or stop highlighting, one order of one patron.
struct TutorialSetPatronOrderHighlight {
    bool on = false;
    int patronIndex = 0;
    int orderIndex = 0;
};

/// Show or hide the pause button.
struct TutorialSetPauseButtonVisibility {
    bool visible = false;
};

/// Enable or disable the tutorial scroller.
struct TutorialSetScrollerEnabled {
    bool enabled = false;
};

/// Multiply the tub refill time.
struct TutorialSetTubRefillMultiplier {
    float multiplier = 0;
};

/// Show the refill indicator of a tub.
struct TutorialShowTubRefillIndicator {
    int fillValue = 0;
};

/// Spawn an angry patron at a position.
struct TutorialSpawnAngryPatron {
    int positionIndex = 0;
};

/// Spawn a loiterer at a position.
struct TutorialSpawnLoiterer {
    int positionIndex = 0;
};

/// Spawn the next patron at a position.
struct TutorialSpawnNextPatron {
    int positionIndex = 0;
};

/// Stop every thief timer.
struct TutorialStopAllThiefTimers {};

/// Stop the burn timer of the grill.
struct TutorialStopBurnTimer {};

/// Pause or resume every refill timer.
struct TutorialStopRefillTimers {
    bool paused = false;
};

/// Prepare a thief.
struct TutorialThiefPrep {};

}  // namespace Fizzwick2
