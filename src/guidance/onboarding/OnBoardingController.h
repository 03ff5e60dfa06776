#pragma once

#include "framework/services/DataController.h"
#include "guidance/onboarding/OnBoardingStep.h"

namespace Fizzwick2 {

class OnBoardingService;

/// The gates by which the game treats a new player differently. Ask these rather than compare steps.
class OnBoardingController : public ControllerOf<OnBoardingController, OnBoardingService> {
public:
    using enum FW2OnBoardingStep;

    FW2OnBoardingStep CurrentStep() const;
    /// Stores and saves the step, even a lower one.
    void UpdateStep(FW2OnBoardingStep step);
    /// Called when the last level of Davezize is won.
    void TryCheckRadoroduUnlockable();

    bool SkipMainMenu() const { return CurrentStep() > NewInstall; }
    /// Whether going to the map plays GetAutoPlayLevel instead.
    bool SkipWorldMap() const;
    /// The level of Davezize, from 0, that this step leads straight into, or -1. Also hires the worker it is about.
    int GetAutoPlayLevel();

    bool SkipLevelGoals() const { return CurrentStep() < DavezizeT1Done; }
    bool LockYellowTub() const { return CurrentStep() < DavezizeT3Done; }
    bool SkipLevelDetails() const { return CurrentStep() < DavezizeT6Done; }
    bool CanAskForAge() const { return CurrentStep() > DavezizeT1Done; }
    bool CanOfferDoubleCoins() const { return CurrentStep() > DavezizeT2Done; }
    bool FreeControlStarted() const { return CurrentStep() > DavezizeT6Done; }
    bool DailyQuestShown() const { return CurrentStep() > DavezizeT10Done; }
};

}  // namespace Fizzwick2
