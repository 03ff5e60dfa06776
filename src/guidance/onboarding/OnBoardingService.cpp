/*
 * Keeps the current step in memory in line with the player's tutorial data. An update changes both
 * and then saves, in that order, so the save holds the new step.
 */
#include "guidance/onboarding/OnBoardingService.h"

#include "persistence/PlayerDataController.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(OnBoardingService);

void OnBoardingService::UpdateStep(FW2OnBoardingStep step) {
    _currentStep = step;
    auto& player = PlayerDataController::Get();
    player.PlayerTutorialData().SetOnBoardingStep(static_cast<int>(step));
    player.Save(SaveDataType::AlwaysLocal);
}

void OnBoardingService::FetchCurrentBoardingStep() {
    _currentStep = FW2OnBoardingStep{PlayerDataController::Get().PlayerTutorialData().OnBoardingStep()};
}

}  // namespace Fizzwick2
