/*
 * Turns the saved onboarding step into decisions about which level to start directly and when the
 * next venue unlocks. The step itself lives in the service, and AutoPlayLevelAt is the one table
 * behind both SkipWorldMap and GetAutoPlayLevel.
 */
#include "guidance/onboarding/OnBoardingController.h"

#include "gamedata/workers/WorkerDataController.h"
#include "guidance/onboarding/OnBoardingService.h"

namespace Fizzwick2 {
namespace {

constexpr int NoLevel = -1;

int AutoPlayLevelAt(FW2OnBoardingStep step) {
    using enum FW2OnBoardingStep;
    switch (step) {
        case DavezizeT1Done: return 1;
        case DavezizeT3Done: return 2;
        case DavezizeT5Done: return 3;
        case DavezizeT9Done: return 5;
        // Relies on the enum's order: NewInstall and TutorialStarted lead to level 0, while
        // unlisted later steps such as DavezizeT2Done lead nowhere.
        default: return step < DavezizeT1Done ? 0 : NoLevel;
    }
}

void HireFirstWorker() {
    constexpr const char* Lizzie = "lizz";
    auto& workers = WorkerDataController::Get();
    // The checks here and below make a repeated call harmless.
    if (!workers.IsWorkerActive(Lizzie)) workers.AddWorker(Lizzie);
    for (const auto ability : {WorkerAbility::DragonControl, WorkerAbility::DragonMastery}) {
        if (!workers.AbilityIsActive(ability)) workers.AddWorkerAbility(ability, 0);
    }
}

}  // namespace

FW2OnBoardingStep OnBoardingController::CurrentStep() const {
    return Service().CurrentStep();
}

void OnBoardingController::UpdateStep(FW2OnBoardingStep step) {
    Service().UpdateStep(step);
}

void OnBoardingController::TryCheckRadoroduUnlockable() {
    // Only this exact step moves on, so a call at any other step changes nothing.
    if (CurrentStep() == DavezizeFreeControlStart) UpdateStep(RadoroduUnlocked);
}

bool OnBoardingController::SkipWorldMap() const {
    // Asks the table directly, so the question alone hires nobody.
    return AutoPlayLevelAt(CurrentStep()) != NoLevel;
}

int OnBoardingController::GetAutoPlayLevel() {
    if (CurrentStep() == DavezizeT9Done) HireFirstWorker();
    return AutoPlayLevelAt(CurrentStep());
}

}  // namespace Fizzwick2
