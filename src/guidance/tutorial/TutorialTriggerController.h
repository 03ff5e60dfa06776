#pragma once

#include <vector>

#include "engine/assets/Assets.h"
#include "framework/services/DataController.h"
#include "guidance/tutorial/TutorialTypes.h"

namespace Fizzwick2 {

class ITutorialOverlay;
class TutorialService;
struct OrderList;
struct TutorialSequence;

/// How levels and screens reach the tutorials. Without an overlay every trigger answers false or does nothing.
class TutorialTriggerController : public ControllerOf<TutorialTriggerController, TutorialService> {
public:
    bool HasActiveTutorialRunning() const;

    // For a level.
    void TryTriggerPregameActions();
    bool TryTriggerIntroTutorial();
    bool UseOverrideOrderList() const { return ActiveOrderListOverride() != nullptr; }
    Asset<OrderList> ActiveOrderListOverride() const;

    // For the map and its screens.
    bool TryTriggerMapLoadedTutorial();
    bool HasActiveMapTutorial() const;
    /// Shuts the touch gate, or opens it again, while the map has things to show before its tutorial.
    void EnableMapPleaseWait(bool enabled);
    UIFocusTarget ActiveUIFocusTarget() const;
    void SetActiveUIFocusTarget(UIFocusTarget target);
    VenueUITutorialType ActiveVenueUIStep() const;
    void SetActiveVenueUIStep(VenueUITutorialType step);

    // For the overlays. Venue and level count from 1.
    std::vector<Asset<TutorialSequence>> GetInGameTutorials(int venue, int level) const;
    std::vector<Asset<TutorialSequence>> GetUITutorials() const;
    void InitializeTutorialOverlay(Ref<ITutorialOverlay> overlay);
    void DeactivateTutorialOverlay();
    void InitializeOverrideOrderList(Asset<OrderList> orderList);
    void TutorialStarted(const Asset<TutorialSequence>& sequence);
    void TutorialFinished(const Asset<TutorialSequence>& sequence);
};

}  // namespace Fizzwick2
