#pragma once

#include "guidance/tutorial/TutorialOverlay.h"

namespace Fizzwick2 {

/// The tutorials of the map and of the screens that open over it.
class MapTutorial : public TutorialOverlay {
public:
    bool HasActiveMapTutorial() const override { return _activeMapLoadedTutorial != nullptr; }
    bool TryTriggerMapLoadedTutorial() override;
    void EnableMapPleaseWait(bool enabled) override { SetInputLocked(enabled); }

private:
    void InitializeTutorialListeners() override;
    void ActivateTutorialStep(const TutorialData& step) override;
    void PerformSequenceCleanup(const TutorialSequence& sequence) override;
    void OnDestroy() override;
    static void ActivateUIAction(UISpecialAction action);

    Asset<TutorialSequence> _activeMapLoadedTutorial;

    REFLECT(MapTutorial, TutorialOverlay);
};

}  // namespace Fizzwick2
