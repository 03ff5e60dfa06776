#pragma once

#include "framework/services/DataService.h"
#include "guidance/onboarding/OnBoardingStep.h"

namespace Fizzwick2 {

/// Keeps the onboarding step, and reads it again whenever the save may have been replaced.
class OnBoardingService : public DataService {
public:
    void InitializeWithOnlineDependencies(bool /*isOnline*/) override { FetchCurrentBoardingStep(); }
    void OnConnectedOnline() override { FetchCurrentBoardingStep(); }
    void OnDataSynced() override { FetchCurrentBoardingStep(); }
    void OnServiceReset() override { FetchCurrentBoardingStep(); }

    FW2OnBoardingStep CurrentStep() const { return _currentStep; }
    void UpdateStep(FW2OnBoardingStep step);

private:
    void FetchCurrentBoardingStep();

    FW2OnBoardingStep _currentStep = FW2OnBoardingStep::NewInstall;

    REFLECT(OnBoardingService, DataService);
};

}  // namespace Fizzwick2
